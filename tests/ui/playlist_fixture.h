#pragma once
// The main window's playlist on stand-in services: a directory of MP3 files shown in the
// browser, clicks through the handlers' guarded connections, and what the playlist holds.
#include "fakes/fake_services.h"
#include "texts/playlist_text.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

inline const QString Player = QStringLiteral("/bin/true");
inline const QString Unconvertible = QStringLiteral("unable to convert to short file names!");

inline QByteArray Padded(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}

// A 128-byte ID3v1 block with the given title and artist.
inline QByteArray Id3v1Block(const QByteArray& title, const QByteArray& artist) {
    return "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded("Album", 30) + "2001" +
           Padded("", 30) + '\x11';
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Lines of a written playlist, each checked to end in CR LF.
inline QStringList WrittenLines(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        return {"<no final CR LF>"};
    QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    lines.removeLast();
    return lines;
}

// The playlist's full paths, in order, as text.
inline QStringList FullNames(const MainWindow* window) {
    QStringList names;
    for (const std::string& path : window->playlist().paths())
        names << QString::fromStdString(path);
    return names;
}

// The four windows on stand-ins, a directory of MP3 files shown in the browser, and the
// player path set so that the player can be launched.
struct Playlist : Harness {
    QTemporaryDir music;
    MainWindow* form = nullptr;

    Playlist() {
        WritePlayerSettings(Player);
        Create();
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText(Player);
        form = mainWindow();
        messages.shown.clear();
    }

    QString Path(const QString& name) const { return music.filePath(name); }

    // An MP3 file of `seconds` playing time: an FF FB 90 header (128 kbit/s, 44 kHz), audio
    // of 16,000 bytes a second (sparse on disk), then the tag block when one is given.
    QString Mp3(const QString& name, int seconds, const QByteArray& tag = {}) {
        return Mp3Ms(name, qint64(seconds) * 1000, tag);
    }
    // The same for a playing time in milliseconds, 16 bytes each.
    QString Mp3Ms(const QString& name, qint64 milliseconds, const QByteArray& tag = {}) {
        const QString path = Path(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        file.write("\xFF\xFB\x90");
        file.resize(milliseconds * 16);
        file.seek(file.size());
        file.write(tag);
        return path;
    }
    QString Tagged(const QString& name, int seconds, const QByteArray& title = "Song",
                   const QByteArray& artist = "Band") {
        return Mp3(name, seconds, Id3v1Block(title, artist));
    }
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(path));
        file.write(bytes);
    }

    // Selects a file of the music directory in the browser (Changed fires), or nothing. The
    // list is read anew when it does not show the file yet.
    void Select(const QString& name) {
        FileListBox* files = partOf<FileListBox>(form, "fileList");
        int found = files->findRow(name);
        if (files->directory() != music.path() || found < 0) {
            files->setDirectory(music.path());
            found = files->findRow(name);
        }
        files->selectRow(found);
    }
    // A click through the handler's guarded connection, whatever the button's state.
    void Click(QPushButton* button) { emit button->clicked(false); }
    void Add(const QString& name) {
        Select(name);
        Click(partOf<QPushButton>(form, "addButton"));
    }
    // Removes every entry, as the user would, one at a time.
    void Clear() {
        while (form->playlist().entryCount() > 0) {
            SelectEntry(0);
            Click(partOf<QPushButton>(form, "removeButton"));
        }
    }
    void SelectEntry(int row) { partOf<PlaylistList>(form, "playlistList")->selectRow(row); }
    // A click on a row of the browser's file list, with Shift or Ctrl when given, as the mouse
    // gives it.
    void ClickFile(int row, Qt::KeyboardModifiers modifiers = {}) {
        FileListBox* files = partOf<FileListBox>(form, "fileList");
        const QRect where = files->visualRect(files->model()->index(row, 0));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, modifiers, where.center());
    }

    QStringList DisplayNames() const {
        QStringList names;
        for (int i = 0; i < partOf<PlaylistList>(form, "playlistList")->entryCount(); ++i)
            names << partOf<PlaylistList>(form, "playlistList")->text(i);
        return names;
    }
    QString Panel(int i) const { return partOf<StatusBar>(form, "statusBar")->panelText(i); }
    QString Temporary() const { return services.cacheDir + "temporary mp3 playlist.m3u"; }
    std::vector<std::string> Launched(const QString& path) const {
        return {Player.toStdString(), path.toStdString()};
    }

    // Opens a playlist file through the scripted open dialog.
    void Open(const QString& playlist) {
        dialogs.answers.push_back(playlist);
        Click(partOf<QPushButton>(form, "openButton"));
    }
    // The playlist keeps its lists and count in step.
    bool Paired() const {
        return FullNames(form).size() == partOf<PlaylistList>(form, "playlistList")->entryCount() &&
               form->playlist().entryCount() == FullNames(form).size() &&
               Panel(0) == countText(form->playlist().entryCount());
    }
};
