/*
 * Runs the python-dbusmock logind template as a child process on the bus at a given address, and
 * talks to it over a named client connection of its own. start() has to succeed before the queries
 * are of use, since they find that connection again by the name it stored. Inhibitors are read
 * from the mock afresh on each call.
 */
#include "bus/logind_mock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QThread>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
// python3-dbusmock is packaged for the system's own Python.
const QString kPython = QStringLiteral("/usr/bin/python3");

} // namespace

LogindMock::~LogindMock() {
    // Qt holds a named connection open until it is disconnected by name; dropping the handle in
    // start() doesn't close it.
    QDBusConnection::disconnectFromBus(connection_);
    mock_.terminate();
    mock_.waitForFinished();
}

bool LogindMock::start(const QString& address) {
    // connectToBus() returns the existing connection if the name is taken, whatever the address,
    // so the object's own address keeps live mocks apart.
    connection_ = QStringLiteral("logind mock client %1").arg(reinterpret_cast<quintptr>(this));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With --system the mock joins the bus this variable names, not the machine's own.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
    mock_.setProcessEnvironment(env);
    mock_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock_.start(kPython, {"-m", "dbusmock", "--system", "--template", "logind"});
    if (!mock_.waitForStarted()) {
        error_ = kPython + ": " + mock_.errorString();
        return false;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, connection_);
    const QDeadlineTimer deadline(20000);
    // A started process doesn't own the service name yet. The wait ends early if the process
    // exits.
    while (!bus.interface()->isServiceRegistered(kService)) {
        if (deadline.hasExpired() || mock_.state() != QProcess::Running) {
            error_ = QStringLiteral("the logind template did not come up on the bus");
            return false;
        }
        QThread::msleep(20); // waiting for another process to start, not timing anything
    }
    return true;
}

std::vector<ListedInhibitor> LogindMock::inhibitors() const {
    const QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = QDBusConnection(connection_).call(call);
    std::vector<ListedInhibitor> listed;
    // A failed call gives an empty list, the same as no inhibitors.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return listed;
    const QDBusArgument array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        ListedInhibitor inhibitor;
        uint uid = 0;
        uint pid = 0;
        array.beginStructure();
        // Fields come in wire order; uid and pid are read but not kept.
        array >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> uid >> pid;
        array.endStructure();
        listed.push_back(inhibitor);
    }
    array.endArray();
    return listed;
}

int LogindMock::countMode(const QString& mode) const {
    int count = 0;
    for (const ListedInhibitor& inhibitor : inhibitors())
        count += inhibitor.mode == mode ? 1 : 0;
    return count;
}

bool LogindMock::prepareForSleep(bool sleeping) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    call << kManager << QStringLiteral("PrepareForSleep") << QStringLiteral("b")
         << QVariantList{QVariant::fromValue(QDBusVariant(sleeping))};
    // True means the mock answered the call, not that a listener has had the signal.
    return QDBusConnection(connection_).call(call).type() == QDBusMessage::ReplyMessage;
}
