#pragma once

// Building blocks for tests that write MP3 files: tag blocks, audio-like filler and a
// temporary folder to put them in.

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>

inline QByteArray padded(const QByteArray& bytes, int width, char fill = ' ') {
    return bytes.leftJustified(width, fill, true);
}

// A raw 128-byte tag block; the text fields are padded with blanks as given.
inline QByteArray block(const QByteArray& title, const QByteArray& artist = "",
                        const QByteArray& album = "", const QByteArray& year = "2001",
                        const QByteArray& comment = "", char genre = 0,
                        const QByteArray& id = "TAG") {
    return id + padded(title, 30) + padded(artist, 30) + padded(album, 30) + padded(year, 4) +
           padded(comment, 30) + QByteArray(1, genre);
}

// Audio-like filler that never holds the marker 0x1A or the letters of "TAG".
inline QByteArray audio(qsizetype size, const QByteArray& header = "\xFF\xFB\x90") {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x80 | ((i * 7) & 0x3F));
    bytes.replace(0, std::min<qsizetype>(header.size(), size), header.left(size));
    return bytes;
}

inline const QByteArray kMarker("\x1A", 1);

inline QByteArray text(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// A test class whose tests each write files into one temporary folder ("song.mp3" unless
// named otherwise).
class Mp3FileTest : public QObject {
  protected:
    QTemporaryDir dir_;

    std::string path(const QString& name = "song.mp3") const {
        return QFile::encodeName(dir_.filePath(name)).toStdString();
    }
    void put(const QByteArray& bytes, const QString& name = "song.mp3") const {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray get(const QString& name = "song.mp3") const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
