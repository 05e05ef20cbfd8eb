#include "platform/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kMethod = QStringLiteral("Notify");

// What the desktop shows about the sender.
const QString kAppName = QStringLiteral("Reveillo");
const QString kAppIcon = QStringLiteral("io.github.reveillo.Reveillo");

constexpr uchar kCriticalUrgency = 2;
constexpr int kServerDefaultExpiry = -1;

} // namespace

// The session bus is shared by the whole program; a bus named by its address
// gets a connection of its own, closed with the notifier.
struct DbusNotifier::Bus {
    QDBusConnection connection;
    QString ownName;
};

DbusNotifier::DbusNotifier(std::chrono::milliseconds timeout)
    : bus_(std::make_unique<Bus>(Bus{QDBusConnection::sessionBus(), QString()})),
      timeout_(timeout) {}

DbusNotifier::DbusNotifier(const std::string& busAddress, std::chrono::milliseconds timeout)
    : timeout_(timeout) {
    const QString name =
        QStringLiteral("reveillo-notifier-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);
    bus_ = std::make_unique<Bus>(
        Bus{QDBusConnection::connectToBus(QString::fromStdString(busAddress), name), name});
}

DbusNotifier::~DbusNotifier() {
    if (!bus_->ownName.isEmpty())
        QDBusConnection::disconnectFromBus(bus_->ownName);
}

bool DbusNotifier::notify(const std::string& summary) {
    if (!bus_->connection.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, kMethod);
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kCriticalUrgency)}};
    call << kAppName << 0u << kAppIcon << QString::fromStdString(summary) << QString()
         << QStringList() << hints << kServerDefaultExpiry;
    const QDBusMessage reply =
        bus_->connection.call(call, QDBus::Block, static_cast<int>(timeout_.count()));
    return reply.type() == QDBusMessage::ReplyMessage;
}
