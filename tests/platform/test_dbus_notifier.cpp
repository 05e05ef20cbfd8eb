#include "platform/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A bus of the test's own: no service can be started on demand, so only the
// stand-in below ever answers notifications.
constexpr char kBusConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig>\n"
    "  <type>session</type>\n"
    "  <listen>unix:dir=%1</listen>\n"
    "  <auth>EXTERNAL</auth>\n"
    "  <policy context=\"default\">\n"
    "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "    <allow eavesdrop=\"true\"/>\n"
    "    <allow own=\"*\"/>\n"
    "  </policy>\n"
    "</busconfig>\n";

const QString kServiceConnection = QStringLiteral("stand-in service");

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

} // namespace

// Stands in for the desktop's notification service and records every call.
// It lives in a thread of its own, because notify() blocks the test's thread
// until the answer arrives. A silent service takes calls and never answers.
class NotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    explicit NotificationService(bool answers) : answers_(answers) {}

    std::vector<NotifyCall> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout) {
        {
            std::lock_guard lock(mutex_);
            calls_.push_back({message().signature(), appName, replacesId, appIcon, summary, body,
                              actions, hints, expireTimeout});
        }
        if (!answers_)
            setDelayedReply(true);
        return 7;
    }

  private:
    const bool answers_;
    mutable std::mutex mutex_;
    std::vector<NotifyCall> calls_;
};

class TestDbusNotifier : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void notificationArrives_data();
    void notificationArrives();
    void noServiceOnTheBus();
    void noBus();
    void silentServiceTimesOut();

  private:
    bool startService(bool answers);

    QTemporaryDir busDir_;
    QProcess daemon_;
    QString address_;
    std::unique_ptr<QThread> serviceThread_;
    std::unique_ptr<NotificationService> service_;
};

void TestDbusNotifier::initTestCase() {
    QVERIFY(busDir_.isValid());
    QFile config(busDir_.filePath("bus.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(kBusConfig).arg(busDir_.path()).toUtf8());
    config.close();
    daemon_.start("dbus-daemon",
                  {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
    QVERIFY2(daemon_.waitForStarted(), qPrintable(daemon_.errorString()));
    while (!daemon_.canReadLine())
        QVERIFY2(daemon_.waitForReadyRead(10000), "dbus-daemon printed no address");
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    QVERIFY(address_.startsWith("unix:"));
    // The notifier made without an address uses the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

void TestDbusNotifier::cleanupTestCase() {
    daemon_.terminate();
    daemon_.waitForFinished();
}

// The service's name is owned once this returns: registering it waits for
// the bus's answer.
bool TestDbusNotifier::startService(bool answers) {
    service_ = std::make_unique<NotificationService>(answers);
    serviceThread_ = std::make_unique<QThread>();
    service_->moveToThread(serviceThread_.get());
    serviceThread_->start();
    QDBusConnection bus = QDBusConnection::connectToBus(address_, kServiceConnection);
    return bus.isConnected() &&
           bus.registerObject("/org/freedesktop/Notifications", service_.get(),
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService("org.freedesktop.Notifications");
}

// The name is released with an answer from the bus too, so the next test
// finds no service.
void TestDbusNotifier::cleanup() {
    if (!service_)
        return;
    QDBusConnection bus(kServiceConnection);
    bus.unregisterService("org.freedesktop.Notifications");
    QDBusConnection::disconnectFromBus(kServiceConnection);
    serviceThread_->quit();
    serviceThread_->wait();
    service_.reset();
    serviceThread_.reset();
}

void TestDbusNotifier::notificationArrives_data() {
    QTest::addColumn<QString>("summary");
    QTest::newRow("alarm text") << "Monday alarm: 07:30";
    QTest::newRow("characters beyond ASCII") << u"Réveil « 07:30 » – 目覚まし ☀"_qs;
    QTest::newRow("empty summary") << QString();
}

// Everything but the summary is fixed: who sends, a new notification each
// time, critical urgency as a byte, and the server's own expiry.
void TestDbusNotifier::notificationArrives() {
    QFETCH(QString, summary);
    QVERIFY(startService(true));
    DbusNotifier notifier;
    QVERIFY(notifier.notify(summary.toStdString()));

    const std::vector<NotifyCall> calls = service_->calls();
    QCOMPARE(calls.size(), std::size_t{1});
    const NotifyCall& call = calls.front();
    QCOMPARE(call.signature, u"susssasa{sv}i"_qs);
    QCOMPARE(call.appName, u"Reveillo"_qs);
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.appIcon, u"io.github.reveillo.Reveillo"_qs);
    QCOMPARE(call.summary, summary);
    QCOMPARE(call.body, QString());
    QCOMPARE(call.actions, QStringList());
    QCOMPARE(call.hints.keys(), QStringList{"urgency"});
    const QVariant urgency = call.hints.value("urgency");
    QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(urgency.value<uchar>(), uchar{2});
    QCOMPARE(call.expireTimeout, -1);
}

void TestDbusNotifier::noServiceOnTheBus() {
    DbusNotifier notifier;
    QVERIFY(!notifier.notify("Monday alarm: 07:30"));
}

void TestDbusNotifier::noBus() {
    DbusNotifier notifier("unix:path=" + busDir_.filePath("no-such-bus").toStdString());
    QVERIFY(!notifier.notify("Monday alarm: 07:30"));
}

// A service that takes the call but never answers is given up on.
void TestDbusNotifier::silentServiceTimesOut() {
    QVERIFY(startService(false));
    DbusNotifier notifier(address_.toStdString(), 200ms);
    QVERIFY(!notifier.notify("Monday alarm: 07:30"));
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
}

QTEST_GUILESS_MAIN(TestDbusNotifier)
#include "test_dbus_notifier.moc"
