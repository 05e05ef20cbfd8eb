#include "startup/single_instance.h"

#include "core/desktop_entry.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr QByteArrayView kActivate = "activate\n";
constexpr QByteArrayView kQuit = "quit\n";
constexpr QByteArrayView kDone = "done\n";
// A primary answers once its windows are up, which takes a while on a busy machine.
constexpr int kAnswerMs = 10000;
constexpr int kSettleRounds = 3;

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder, QObject* parent)
    : QObject(parent), lockPath_(folder + '/' + name + QStringLiteral(".lock")),
      socketPath_(folder + '/' + name + QStringLiteral(".socket")), hasFolder_(!folder.isEmpty()),
      lock_(lockPath_) {
    // Only a dead owner makes the lock stale; a long-running primary keeps it.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

bool SingleInstance::tryBecomePrimary() {
    if (!hasFolder_) {
        return true; // nowhere to meet the other starts: each runs on its own
    }
    if (!lock_.isLocked() && !lock_.tryLock(0)) {
        return false;
    }
    if (server_.isListening()) {
        return true;
    }
    // Holding the lock, any socket file there is left by a killed instance.
    QLocalServer::removeServer(socketPath_);
    if (!server_.listen(socketPath_)) {
        lock_.unlock();
        return false;
    }
    return true;
}

bool SingleInstance::notifyPrimary() {
    return sendToPrimary(kActivate);
}

bool SingleInstance::askPrimaryToQuit() {
    if (!hasFolder_)
        return false;
    if (lock_.tryLock(0)) {
        lock_.unlock(); // nobody holds it: nothing runs that could end
        return false;
    }
    return sendToPrimary(kQuit);
}

bool SingleInstance::sendToPrimary(QByteArrayView request) {
    const QDeadlineTimer deadline(kAnswerMs);
    // The primary takes the lock a moment before it listens: try again until it does.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (!socket.waitForConnected(int(deadline.remainingTime()))) {
            QThread::msleep(20);
            continue;
        }
        socket.write(request.data(), request.size());
        while (socket.bytesAvailable() < kDone.size() &&
               socket.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        return socket.readAll() == kDone;
    }
    return false;
}

void SingleInstance::onNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            const QByteArray request = socket->readLine();
            if (request == kActivate) {
                emit activationRequested(); // answered once the window is in front
                socket->write(kDone.data(), kDone.size());
            } else if (request == kQuit) {
                socket->write(kDone.data(), kDone.size());
                socket->flush(); // before the program ends
                emit quitRequested();
            }
            socket->disconnectFromServer();
        });
    }
}

QString singleInstanceName(const QString& display) {
    QString screenless = display;
    const qsizetype colon = screenless.lastIndexOf(':');
    const qsizetype dot = screenless.lastIndexOf('.');
    if (colon >= 0 && dot > colon) {
        screenless.truncate(dot);
    }
    QString name = QString::fromUtf8(kAppId.data(), kAppId.size());
    if (!screenless.isEmpty()) {
        name += '-';
    }
    for (const QChar c : screenless) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        name += plain ? c : QChar('_');
    }
    return name;
}

StartRole settleStart(SingleInstance& instance) {
    for (int round = 0; round < kSettleRounds; ++round) {
        if (instance.tryBecomePrimary()) {
            return StartRole::Primary;
        }
        if (instance.notifyPrimary()) {
            return StartRole::Secondary;
        }
    }
    return StartRole::Failed;
}
