#pragma once

// What tests share about the stand-in player (tests/support/standin_player.cpp).

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>

inline std::string StandinPlayerPath() {
    return RV_SUPPORT_BIN_DIR "/standin_player";
}

// The lines the stand-in appended to its out file so far (none when missing).
inline QStringList StandinLines(const QString& outFile) {
    QFile file(outFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    lines.removeLast(); // every line ends with '\n'
    return lines;
}

// The record one run of the stand-in appends: its argument count, then each argument.
inline QStringList StandinRecord(const QStringList& argv) {
    return QStringList{QString::number(argv.size())} + argv;
}
