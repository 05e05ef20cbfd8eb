#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

// One Reveillo per user and display. The first start (the primary) holds a
// lock file and listens on a local socket, both in a private per-user folder;
// a later start finds the lock taken and asks the primary to come to the
// front instead of opening a second set of windows.
//
// The lock file settles two starts at the same moment: exactly one of them
// creates it. A lock or socket left by an instance that was killed is no
// obstacle: the lock names a process that no longer runs, so it is taken
// over, and the socket file is replaced by whoever holds the lock.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // `name` tells instances apart (see singleInstanceName); the lock file and
    // the socket are <folder>/<name>.lock and <folder>/<name>.socket.
    explicit SingleInstance(const QString& name, const QString& folder, QObject* parent = nullptr);

    // Takes the lock and starts listening; false when another live instance
    // holds the lock or the socket cannot be made. With no folder (empty) there
    // is no place to meet other starts, and every start is its own primary.
    bool tryBecomePrimary();

    // Asks the primary to come to the front and waits for its answer; false
    // when no primary answered within ten seconds.
    bool notifyPrimary();
    // Asks the primary to end; false at once when no instance holds the lock,
    // and when the one that does gave no answer within ten seconds.
    bool askPrimaryToQuit();

    QString lockPath() const { return lockPath_; }

  signals:
    // Another start asked this (primary) instance to show itself.
    void activationRequested();
    // `reveillo --quit` asked this (primary) instance to end.
    void quitRequested();

  private:
    void onNewConnection();
    bool sendToPrimary(QByteArrayView request);

    QString lockPath_;
    QString socketPath_;
    bool hasFolder_;
    QLockFile lock_;
    QLocalServer server_;
};

// The instance name for an X display: the application id, "-" and the display
// name without its screen number (":0.0" and ":0" are one display), with
// characters that do not belong in a file name replaced by "_".
QString singleInstanceName(const QString& display);

enum class StartRole {
    Primary,   // go on: this is the only instance
    Secondary, // the running instance was asked to come to the front
    Failed,    // an instance holds the lock but does not answer
};

// Becomes the primary, or else notifies the one there is. A primary that is
// just ending can let both fail; then it tries again, a few times.
StartRole settleStart(SingleInstance& instance);
