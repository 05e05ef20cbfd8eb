// The desktop notifier on a private session bus: plain notifications to the
// tests' own stand-in service, notices with actions to python3-dbusmock's
// notification_daemon, and services that are missing or never answer.
#include "platform/dbus_notifier.h"

#include "bus/mock_notifications.h"
#include "bus/private_bus.h"

#include <QDBusConnection>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A notice as an alarm shows it.
Notice alarmNotice() {
    return {"Alarm: Monday 07:30", "wake up.m3u", {{"snooze", "Snooze"}, {"stop", "Stop"}}};
}

// Shows an alarm notice whose invoked actions are collected in `keys`, each behind `prefix`.
NoticeId showCollecting(DbusNotifier& notifier, QStringList& keys, const std::string& prefix = {}) {
    return notifier.show(alarmNotice(), [&keys, prefix](const std::string& key) {
        keys << QString::fromStdString(prefix + key);
    });
}

// Counts the action signals this process receives on the session bus: once it has seen a
// signal, so has every other receiver on the same connection.
class ActionCounter : public QObject {
    Q_OBJECT
  public:
    ActionCounter() {
        QDBusConnection::sessionBus().connect({}, "/org/freedesktop/Notifications",
                                              "org.freedesktop.Notifications", "ActionInvoked",
                                              this, SLOT(onAction(uint, QString)));
    }
    int seen = 0;

  public slots:
    void onAction(uint, const QString&) { ++seen; }
};

} // namespace

class TestDbusNotifier : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void notificationArrives_data();
    void notificationArrives();
    void noServiceOnTheBus();
    void noBus();
    void silentServiceDoesNotHoldTheCaller();
    void noticeCarriesActionsAndHints_data();
    void noticeCarriesActionsAndHints();
    void actionsReachTheCallerUntilWithdrawn();
    void closedByTheUser();
    void withdrawnBeforeTheServiceAnswers();
    void actionBeforeTheServiceAnswers();
    void closedBeforeTheServiceAnswers();

  private:
    bool startMock();

    PrivateBus bus_;
    QString address_;
    NotificationService* service_ = nullptr;
    std::unique_ptr<MockNotifications> mock_;
};

void TestDbusNotifier::initTestCase() {
    QVERIFY2(bus_.start(), qPrintable(bus_.error()));
    address_ = bus_.address();
    // The notifier made without an address uses the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
}

bool TestDbusNotifier::startMock() {
    mock_ = std::make_unique<MockNotifications>();
    return mock_->start(address_);
}

// The name is released with an answer from the bus, so the next test finds no service.
void TestDbusNotifier::cleanup() {
    bus_.stopService();
    service_ = nullptr;
    mock_.reset();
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
    notifier.notify(summary.toStdString());

    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
    const NotifyCall call = service_->calls().front();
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
    bool unanswered = false;
    notifier.notify("Monday alarm: 07:30", [&] { unanswered = true; });
    QTRY_VERIFY(unanswered);
}

void TestDbusNotifier::noBus() {
    DbusNotifier notifier("unix:path=/nonexistent/no-such-bus");
    bool unanswered = false;
    notifier.notify("Monday alarm: 07:30", [&] { unanswered = true; });
    QTRY_VERIFY(unanswered);
    QCOMPARE(notifier.show(alarmNotice(), [](const std::string&) {}), NoticeId{0});
}

// A service that takes the call but never answers: the call returns at once,
// and the notification counts as unanswered once the timeout has passed.
void TestDbusNotifier::silentServiceDoesNotHoldTheCaller() {
    QVERIFY(service_ = bus_.startService(false));
    DbusNotifier notifier(address_.toStdString(), 200ms);
    bool unanswered = false;
    notifier.notify("Monday alarm: 07:30", [&] { unanswered = true; });
    QVERIFY(!unanswered);
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
    QTRY_VERIFY(unanswered);
}

// The body is plain text, kept from servers that read markup.
void TestDbusNotifier::noticeCarriesActionsAndHints_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("sent");
    QTest::newRow("playlist name") << "wake up.m3u"
                                   << "wake up.m3u";
    QTest::newRow("markup characters") << "<b>rock</b> & roll.m3u"
                                       << "&lt;b&gt;rock&lt;/b&gt; &amp; roll.m3u";
}
void TestDbusNotifier::noticeCarriesActionsAndHints() {
    QFETCH(QString, body);
    QFETCH(QString, sent);
    QVERIFY2(startMock(), qPrintable(mock_->error()));
    DbusNotifier notifier;
    Notice notice = alarmNotice();
    notice.body = body.toStdString();
    QVERIFY(notifier.show(notice, [](const std::string&) {}) != 0);
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
    const QVariantList args = mock_->calls("Notify").front().args;
    QCOMPARE(args.size(), 8);
    QCOMPARE(args[0].toString(), u"Reveillo"_qs);
    QCOMPARE(args[3].toString(), u"Alarm: Monday 07:30"_qs);
    QCOMPARE(args[4].toString(), sent);
    QCOMPARE(args[5].toStringList(), (QStringList{"snooze", "Snooze", "stop", "Stop"}));
    const QVariantMap hints = args[6].toMap();
    QCOMPARE(hints.value("urgency").metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(hints.value("urgency").value<uchar>(), uchar{2});
    QCOMPARE(hints.value("resident").metaType(), QMetaType::fromType<bool>());
    QCOMPARE(hints.value("resident").toBool(), true);
}

// The mock numbers its notifications from 1. An action on another
// notification, or on this one once withdrawn, reaches nobody.
void TestDbusNotifier::actionsReachTheCallerUntilWithdrawn() {
    QVERIFY2(startMock(), qPrintable(mock_->error()));
    DbusNotifier notifier;
    QStringList keys;
    const NoticeId id = showCollecting(notifier, keys);
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
    mock_->emitSignal("ActionInvoked", "us", {2u, "stop"});
    mock_->emitSignal("ActionInvoked", "us", {1u, "snooze"});
    QTRY_COMPARE(keys, QStringList{"snooze"});
    notifier.withdraw(id);
    QTRY_COMPARE(mock_->calls("CloseNotification").size(), std::size_t{1});
    QCOMPARE(mock_->calls("CloseNotification").front().args.value(0).toUInt(), 1u);
    mock_->emitSignal("ActionInvoked", "us", {1u, "stop"});
    // A second notice's action arrives after the late one of the first.
    showCollecting(notifier, keys, "second ");
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{2});
    mock_->emitSignal("ActionInvoked", "us", {2u, "stop"});
    QTRY_COMPARE(keys, (QStringList{"snooze", "second stop"}));
}

// The user closed the notice: nothing is called, and withdrawing it later
// asks the service for nothing.
void TestDbusNotifier::closedByTheUser() {
    QVERIFY2(startMock(), qPrintable(mock_->error()));
    DbusNotifier notifier;
    QStringList keys;
    const NoticeId id = showCollecting(notifier, keys);
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
    mock_->emitSignal("NotificationClosed", "uu", {1u, 2u});
    mock_->emitSignal("ActionInvoked", "us", {1u, "stop"});
    // A second notice's action shows that the signals before it were seen.
    showCollecting(notifier, keys, "second ");
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{2});
    mock_->emitSignal("ActionInvoked", "us", {2u, "snooze"});
    QTRY_COMPARE(keys, QStringList{"second snooze"});
    notifier.withdraw(id);
    // Calls reach the service in order: once a third notice has arrived, a
    // CloseNotification sent by the withdrawal would have arrived too.
    showCollecting(notifier, keys);
    QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{3});
    QCOMPARE(mock_->calls("CloseNotification").size(), std::size_t{0});
}

// The notice's id comes with the service's answer; a notice withdrawn before
// that is closed as soon as the answer arrives.
void TestDbusNotifier::withdrawnBeforeTheServiceAnswers() {
    QVERIFY(service_ = bus_.startService(false));
    DbusNotifier notifier;
    const NoticeId id = notifier.show(alarmNotice(), [](const std::string&) {});
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
    notifier.withdraw(id);
    QVERIFY(service_->closed().empty());
    service_->answerHeld();
    QTRY_COMPARE(service_->closed(), std::vector<uint>{NotificationService::kId});
}

// The service's action signal can come before its answer to Notify: the action is kept until
// the answer tells whose it is. One for another notice is dropped.
void TestDbusNotifier::actionBeforeTheServiceAnswers() {
    QVERIFY(service_ = bus_.startService(false));
    DbusNotifier notifier;
    const ActionCounter counter;
    QStringList keys;
    showCollecting(notifier, keys);
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
    service_->invokeAction(NotificationService::kId + 1, "stop");
    service_->invokeAction(NotificationService::kId, "snooze");
    QTRY_COMPARE(counter.seen, 2); // both signals in, the answer still held
    QVERIFY(keys.isEmpty());
    service_->answerHeld();
    QTRY_COMPARE(keys, QStringList{"snooze"});
}

// Closed by the user before the service's answer came: an action after the closing is not
// delivered, and withdrawing the notice asks the service for nothing.
void TestDbusNotifier::closedBeforeTheServiceAnswers() {
    QVERIFY(service_ = bus_.startService(false));
    DbusNotifier notifier;
    const ActionCounter counter;
    QStringList keys;
    const NoticeId id = showCollecting(notifier, keys);
    QTRY_COMPARE(service_->calls().size(), std::size_t{1});
    service_->closeByUser(NotificationService::kId);
    service_->invokeAction(NotificationService::kId, "stop");
    QTRY_COMPARE(counter.seen, 1); // the closing came first
    service_->answerHeld();
    // A call of the test's own on the same connection: its answer comes after the held one,
    // whose handling is then waiting in the event queue.
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(service_->busName(), "/org/freedesktop/Notifications",
                                       "org.freedesktop.Notifications", "CloseNotification")
        << 0u);
    QCoreApplication::processEvents();
    notifier.withdraw(id);
    QCOMPARE(keys, QStringList());
    QCOMPARE(service_->closed(), std::vector<uint>{0u});
}

QTEST_GUILESS_MAIN(TestDbusNotifier)
#include "test_dbus_notifier.moc"
