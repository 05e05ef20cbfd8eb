#pragma once
// A D-Bus session bus of the test's own, and a stand-in for the desktop's
// notification service on it that records every call.

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <mutex>
#include <vector>

// One Notify call as the service received it.
struct NotifyCall {
    QString signature;
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

// Lives in a thread of its own, so that it answers while the test's thread
// waits. A silent service takes Notify calls and holds the answers until
// answerHeld(); each notification's id is 7.
class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    static constexpr uint kId = 7;
    explicit NotificationService(bool answers) : answers_(answers) {}
    std::vector<NotifyCall> calls() const;
    // The ids CloseNotification was called with.
    std::vector<uint> closed() const;
    // Sends the answers held back so far.
    void answerHeld();
    // Sends ActionInvoked for the notice `id`, as a click on its action `key` does.
    void invokeAction(uint id, const QString& key);
    // Sends NotificationClosed for the notice `id`, as the user closing it does.
    void closeByUser(uint id);
    // The service's name on the bus.
    static QString busName() { return QStringLiteral("org.freedesktop.Notifications"); }

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);

  private:
    const bool answers_;
    mutable std::mutex mutex_;
    std::vector<NotifyCall> calls_;
    std::vector<uint> closed_;
    std::vector<QDBusMessage> held_;
};

// dbus-daemon on a socket in a temporary folder. No service can be started on
// demand there, so only a stand-in ever answers. Ends the daemon when it goes.
class PrivateBus {
  public:
    PrivateBus() = default;
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Starts the daemon; false, with the reason in error(), when it cannot.
    // A system bus differs only in the type its configuration names.
    enum class Kind { Session, System };
    bool start(Kind kind = Kind::Session);
    QString address() const { return address_; }
    QString error() const { return error_; }

    // Puts a stand-in notification service on the bus; its name is owned once
    // this returns. One at a time.
    NotificationService* startService(bool answers);
    // Takes the service off the bus; its name is released when this returns.
    void stopService();

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QString error_;
    std::unique_ptr<QThread> serviceThread_;
    std::unique_ptr<NotificationService> service_;
};
