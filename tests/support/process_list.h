#pragma once

// What tests read about processes from /proc: the test's children, sessions and the signals
// waiting for a process.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

struct ProcessEntry {
    pid_t pid = 0;
    char state = '?';
    pid_t parent = 0;
    pid_t session = 0;
};

// Every process in /proc, read from /proc/<pid>/stat.
inline std::vector<ProcessEntry> Processes() {
    std::vector<ProcessEntry> result;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = name.toInt(&number);
        QFile file("/proc/" + name + "/stat");
        if (!number || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray stat = file.readAll();
        // "pid (comm) state ppid pgrp session ...": comm may hold blanks and ')'.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3) {
            result.push_back({pid, fields[0].at(0), static_cast<pid_t>(fields[1].toInt()),
                              static_cast<pid_t>(fields[3].toInt())});
        }
    }
    return result;
}

// Children of this test, running or zombie.
inline std::vector<ProcessEntry> Children() {
    std::vector<ProcessEntry> children;
    for (const ProcessEntry& entry : Processes()) {
        if (entry.parent == getpid()) {
            children.push_back(entry);
        }
    }
    return children;
}

inline bool SessionEmpty(pid_t session) {
    for (const ProcessEntry& entry : Processes()) {
        if (entry.session == session) {
            return false;
        }
    }
    return true;
}

// The signals waiting for `pid`, from the SigPnd and ShdPnd lines of its status.
inline QByteArray PendingSignals(pid_t pid) {
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return "gone";
    }
    QByteArray pending;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
            pending += line.mid(7).trimmed() + ' ';
        }
    }
    return pending;
}
