/*
 * Runs a dbus-daemon from a configuration written to a temporary folder and can put a notification
 * service on it. PrivateBus::start() must come first, as startService() connects to the address it
 * reads from the daemon. D-Bus calls reach the service's slots in its own thread while the test's
 * thread reads the records or releases held answers, so one mutex guards the three lists. Signals
 * and late answers leave through the connection named kServiceConnection, which exists from
 * startService() to stopService().
 */
#include "bus/private_bus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

namespace {

constexpr char kBusConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>%2</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

const QString kServiceConnection = QStringLiteral("stand-in service");

} // namespace

std::vector<NotifyCall> NotificationService::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

uint NotificationService::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                 const QString& summary, const QString& body,
                                 const QStringList& actions, const QVariantMap& hints,
                                 int expireTimeout) {
    {
        // This lock ends with the block, because a silent service locks the same mutex again below
        // and std::mutex cannot be taken twice by one thread.
        std::lock_guard lock(mutex_);
        calls_.push_back({message().signature(), appName, replacesId, appIcon, summary, body,
                          actions, hints, expireTimeout});
    }
    if (!answers_) {
        // With a delayed reply Qt does not send the value returned below; the caller waits until
        // answerHeld() replies to the stored message.
        setDelayedReply(true);
        std::lock_guard lock(mutex_);
        held_.push_back(message());
    }
    return kId;
}

void NotificationService::CloseNotification(uint id) {
    std::lock_guard lock(mutex_);
    closed_.push_back(id);
}

std::vector<uint> NotificationService::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

void NotificationService::answerHeld() {
    std::lock_guard lock(mutex_);
    for (const QDBusMessage& call : held_)
        QDBusConnection(kServiceConnection).send(call.createReply(kId));
    // Emptied so that a second answerHeld() does not answer the same call twice.
    held_.clear();
}

void NotificationService::invokeAction(uint id, const QString& key) {
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    signal << id << key;
    QDBusConnection(kServiceConnection).send(signal);
}

void NotificationService::closeByUser(uint id) {
    QDBusMessage signal = QDBusMessage::createSignal(
        "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "NotificationClosed");
    signal << id << 2u; // dismissed by the user
    QDBusConnection(kServiceConnection).send(signal);
}

PrivateBus::~PrivateBus() {
    // The service goes first, while the daemon still runs to release its name.
    stopService();
    daemon_.terminate();
    daemon_.waitForFinished();
}

bool PrivateBus::start(Kind kind) {
    QFile config(dir_.filePath("bus.conf"));
    if (!dir_.isValid() || !config.open(QIODevice::WriteOnly)) {
        error_ = "cannot write the bus configuration";
        return false;
    }
    const QString type =
        kind == Kind::System ? QStringLiteral("system") : QStringLiteral("session");
    config.write(QString::fromLatin1(kBusConfig).arg(dir_.path(), type).toUtf8());
    // Closing writes out the buffered text before the daemon reads the file.
    config.close();
    daemon_.start("dbus-daemon",
                  {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
    if (!daemon_.waitForStarted()) {
        error_ = daemon_.errorString();
        return false;
    }
    // The address may arrive in pieces, so the wait goes on until a whole line is there.
    while (!daemon_.canReadLine()) {
        if (!daemon_.waitForReadyRead(10000)) {
            error_ = "dbus-daemon printed no address";
            return false;
        }
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    return address_.startsWith("unix:");
}

NotificationService* PrivateBus::startService(bool answers) {
    service_ = std::make_unique<NotificationService>(answers);
    serviceThread_ = std::make_unique<QThread>();
    // QtDBus runs the slots in the thread the object belongs to, so it is moved before it is
    // registered.
    service_->moveToThread(serviceThread_.get());
    serviceThread_->start();
    QDBusConnection bus = QDBusConnection::connectToBus(address_, kServiceConnection);
    // The object is registered before the name, so whoever sees the name finds an object that
    // answers.
    const bool ready = bus.isConnected() &&
                       bus.registerObject("/org/freedesktop/Notifications", service_.get(),
                                          QDBusConnection::ExportAllSlots) &&
                       bus.registerService("org.freedesktop.Notifications");
    return ready ? service_.get() : nullptr;
}

void PrivateBus::stopService() {
    if (!service_)
        return;
    QDBusConnection bus(kServiceConnection);
    bus.unregisterService("org.freedesktop.Notifications");
    QDBusConnection::disconnectFromBus(kServiceConnection);
    // The thread has to end before the service is deleted, or a slot could still be running on it.
    serviceThread_->quit();
    serviceThread_->wait();
    service_.reset();
    serviceThread_.reset();
}
