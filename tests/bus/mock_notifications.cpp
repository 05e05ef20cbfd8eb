/*
 * Starts a Python mock as a child process and drives it over a D-Bus connection that is kept by
 * name rather than as an object. start() has to succeed first: it launches the child, opens that
 * connection and waits for the service name. After that the test reads or clears the recorded
 * calls, or has a signal sent, through blocking calls on the mock's control interface.
 */
#include "bus/mock_notifications.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Debian's own python3, where python3-dbusmock is installed.
const QString kPython = QStringLiteral("/usr/bin/python3");

// A value GetCalls wraps in a variant: containers come as D-Bus arguments.
QVariant plainValue(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() == "as")
        return qdbus_cast<QStringList>(argument);
    if (argument.currentSignature() == "a{sv}")
        return qdbus_cast<QVariantMap>(argument);
    // A container with another signature stays a QDBusArgument, still to be unpacked by whoever
    // reads it.
    return value;
}

} // namespace

MockNotifications::~MockNotifications() {
    // The name is still empty when the child did not start, and then there is no connection to
    // close.
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    mock_.terminate();
    mock_.waitForFinished();
}

bool MockNotifications::start(const QString& address) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    mock_.setProcessEnvironment(environment);
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start(kPython, {"-m", "dbusmock", "--template", "notification_daemon"});
    if (!mock_.waitForStarted()) {
        error_ = mock_.errorString();
        return false;
    }
    connectionName_ = QStringLiteral("mock reader");
    QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName_);
    const QDeadlineTimer deadline(10000);
    // A started process is only a running Python; the service can be used once its name is on the
    // bus.
    while (!bus.interface()->isServiceRegistered(kService)) {
        if (deadline.hasExpired() || mock_.state() != QProcess::Running) {
            error_ = "the dbusmock notification service did not appear";
            return false;
        }
        // Waiting in the event loop lets QProcess notice that the child has exited, which ends the
        // loop before the ten seconds are up.
        QTest::qWait(20);
    }
    return true;
}

std::vector<MockCall> MockNotifications::calls(const QString& method) {
    const QDBusMessage reply =
        QDBusConnection(connectionName_)
            .call(QDBusMessage::createMethodCall(kService, kPath, kMockInterface, "GetCalls"));
    std::vector<MockCall> calls;
    // A failed call gives the same empty list as a mock that recorded nothing.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return calls;
    const QDBusArgument all = reply.arguments().at(0).value<QDBusArgument>();
    all.beginArray();
    while (!all.atEnd()) {
        quint64 time = 0;
        MockCall call;
        // Each entry is read to its end, even when its method is dropped below, because the next
        // one starts where this one stops.
        all.beginStructure();
        all >> time >> call.method;
        all.beginArray();
        while (!all.atEnd()) {
            QDBusVariant arg;
            all >> arg;
            call.args << plainValue(arg.variant());
        }
        all.endArray();
        all.endStructure();
        if (call.method == method)
            calls.push_back(call);
    }
    all.endArray();
    return calls;
}

void MockNotifications::emitSignal(const QString& name, const QString& signature,
                                   const QVariantList& args) {
    QVariantList wrapped;
    for (const QVariant& arg : args)
        wrapped << QVariant::fromValue(QDBusVariant(arg));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kMockInterface, "EmitSignal");
    // kService is passed as the interface, which is spelled like the service name.
    call << kService << name << signature << QVariant::fromValue(wrapped);
    QDBusConnection(connectionName_).call(call);
}

void MockNotifications::clearCalls() {
    QDBusConnection(connectionName_)
        .call(QDBusMessage::createMethodCall(kService, kPath, kMockInterface, "ClearCalls"));
}
