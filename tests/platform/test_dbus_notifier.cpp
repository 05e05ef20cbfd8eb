#include "platform/dbus_notifier.h"

#include "bus/private_bus.h"

#include <QTest>

using namespace std::chrono_literals;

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
    PrivateBus bus_;
    QString address_;
    NotificationService* service_ = nullptr;
};

void TestDbusNotifier::initTestCase() {
    QVERIFY2(bus_.start(), qPrintable(bus_.error()));
    address_ = bus_.address();
    // The notifier made without an address uses the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

void TestDbusNotifier::cleanupTestCase() {}

// The name is released with an answer from the bus, so the next test finds no service.
void TestDbusNotifier::cleanup() {
    bus_.stopService();
    service_ = nullptr;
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
    QVERIFY(service_ = bus_.startService(true));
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
    DbusNotifier notifier("unix:path=/nonexistent/no-such-bus");
    QVERIFY(!notifier.notify("Monday alarm: 07:30"));
}

// A service that takes the call but never answers is given up on.
void TestDbusNotifier::silentServiceTimesOut() {
    QVERIFY(service_ = bus_.startService(false));
    DbusNotifier notifier(address_.toStdString(), 200ms);
    QVERIFY(!notifier.notify("Monday alarm: 07:30"));
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
}

QTEST_GUILESS_MAIN(TestDbusNotifier)
#include "test_dbus_notifier.moc"
