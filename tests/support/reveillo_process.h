#pragma once

// Starting the built `reveillo` from a test, with an environment of the
// test's own: the user's folders inside a temporary folder, and no display
// or Qt platform unless the test gives one.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

inline QString reveilloPath() {
    return QStringLiteral(RV_REVEILLO_BIN);
}

// Makes the folders that reveilloEnvironment points at, private to the user
// as a session's runtime folder is.
inline bool makeUserFolders(const QString& root) {
    for (const char* name : {"home", "config", "cache", "runtime"}) {
        const QString folder = root + '/' + name;
        if (!QDir().mkpath(folder) ||
            !QFile::setPermissions(folder,
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            return false;
        }
    }
    return true;
}

// HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR under `root`
// (which must exist); DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset.
inline QProcessEnvironment reveilloEnvironment(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        env.remove(name);
    }
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    return env;
}

// The process id that a Qt lock file names (its first line).
inline qint64 lockOwner(const QString& lockPath) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    bool ok = false;
    const qint64 pid = file.readLine().trimmed().toLongLong(&ok);
    return ok ? pid : -1;
}
