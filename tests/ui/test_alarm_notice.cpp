// A ringing alarm's desktop notification, from the main window's clock to a
// notification service on a private session bus: python3-dbusmock's
// notification_daemon, whose Snooze and Stop the test presses, and a
// stand-in service that never answers.
#include "alarm/alarm_engine.h"
#include "bus/mock_notifications.h"
#include "bus/private_bus.h"
#include "fakes/fake_services.h"
#include "platform/dbus_notifier.h"
#include "platform/record_files.h"
#include "windows/alarm_window.h"

#include <QtTest>
#include <functional>
#include <unistd.h>

namespace {

// The window set on stand-ins with the real notifier on the test's own bus;
// Monday's alarm at 07:00 rings for `ringMinutes`, with the listed alarms of
// `moreAlarms` (settings file sections).
struct RingingMachine : Harness {
    QTemporaryDir music;
    DbusNotifier dbus;

    RingingMachine(const QString& busAddress, int ringMinutes, const QByteArray& moreAlarms = {})
        : dbus(busAddress.toStdString()) {
        services.notifier = &dbus;
        QFile song(music.filePath("wake up.mp3"));
        song.open(QIODevice::WriteOnly);
        song.close();
        WriteProgramFile("REVEILLO.INI",
                         "[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"
                         "Ring Minutes=" +
                             QByteArray::number(ringMinutes) + "\r\n" +
                             "[Playlists]\r\nMondayPlaylist=" + QFile::encodeName(song.fileName()) +
                             "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                             "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n" +
                             moreAlarms);
        WriteReadme();
        clock.Set(14, 6, 59, 59);
        Create();
        tickAfter(0);
        tickAfter(1000);
    }
    // The windows, and a session still ringing, go before the notifier.
    ~RingingMachine() { windowSet.reset(); }
    void tickAfter(std::int64_t ms) {
        clock.Advance(ms);
        mainWindow()->onClockTimeout();
    }
    AlarmSession* session() { return windowSet->alarmEngine().session(); }
};

// The alarm window on show, or none.
AlarmWindow* shownAlarmWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<AlarmWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The notices on record for a later run to take down, in the test's runtime folder.
QStringList noticeRecords() {
    return QDir(QString::fromStdString(defaultRecordsFolder()))
        .entryList({"notice-*"}, QDir::Files);
}

std::vector<uint> closedIds(MockNotifications& mock) {
    std::vector<uint> ids;
    for (const MockCall& call : mock.calls("CloseNotification"))
        ids.push_back(call.args.value(0).toUInt());
    return ids;
}

} // namespace

class TestAlarmNotice : public QObject {
    Q_OBJECT
    PrivateBus bus_;
    std::unique_ptr<MockNotifications> mock_;

  private slots:
    void initTestCase() { QVERIFY2(bus_.start(), qPrintable(bus_.error())); }
    void init() {
        mock_ = std::make_unique<MockNotifications>();
        QVERIFY2(mock_->start(bus_.address()), qPrintable(mock_->error()));
    }
    void cleanup() {
        mock_.reset();
        bus_.stopService();
    }

    // The program learns who owns the notification service's name, and the
    // id of its notice, from answers that may still be on their way when the
    // test invokes an action; a signal sent before then is not for the program.
    // So the action is sent again until the program has acted on it.
    bool actedOn(const QVariantList& actionInvoked, const std::function<bool()>& acted) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            mock_->emitSignal("ActionInvoked", "us", actionInvoked);
            if (QTest::qWaitFor(acted, 500))
                return true;
        }
        return false;
    }

    // The notification's Snooze and Stop do what the alarm window's do; a
    // snooze that rings again shows a new notification.
    void snoozeAndStopFromTheNotification() {
        RingingMachine m(bus_.address(), 30);
        QVERIFY(m.session());
        QVERIFY(shownAlarmWindow());
        QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
        const QVariantList notify = mock_->calls("Notify").front().args;
        QCOMPARE(notify.value(3).toString(), QString("Alarm: Monday 07:00"));
        QCOMPARE(notify.value(4).toString(), QString("wake up.mp3"));
        const QStringList actions = notify.value(5).toStringList();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions[1], QString("Snooze"));
        QCOMPARE(actions[3], QString("Stop"));
        QCOMPARE(notify.value(6).toMap().value("urgency").value<uchar>(), uchar{2});
        QCOMPARE(notify.value(6).toMap().value("resident").toBool(), true);

        QVERIFY(actedOn({1u, actions[0]},
                        [&] { return m.session()->state() == AlarmSession::State::Snoozed; }));
        QCOMPARE(m.launcher.stops, 1);
        QTRY_VERIFY(!shownAlarmWindow());
        QTRY_COMPARE(closedIds(*mock_), std::vector<uint>{1});

        m.tickAfter(9 * 60000);
        QCOMPARE(m.session()->state(), AlarmSession::State::Ringing);
        QVERIFY(shownAlarmWindow());
        QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{2});
        QCOMPARE(mock_->calls("Notify")[1].args.value(3).toString(),
                 QString("Alarm: Monday 07:09"));
        QVERIFY(actedOn({2u, actions[2]}, [&] { return m.session() == nullptr; }));
        QCOMPARE(m.launcher.stops, 2);
        QTRY_VERIFY(!shownAlarmWindow());
        QTRY_COMPARE(closedIds(*mock_), (std::vector<uint>{1, 2}));
    }

    // Alarms of one minute ring once: the notification names every one, the
    // weekday row by its weekday.
    void namesEveryAlarmOfTheMinute() {
        RingingMachine m(bus_.address(), 30,
                         "[Alarm 1]\r\nEnabled=1\r\nName=Gym\r\nHour=7\r\nMinute=0\r\n"
                         "Days=Mon\r\n[Alarm 2]\r\nEnabled=1\r\nName=Dentist\r\nHour=7\r\n"
                         "Minute=0\r\nDays=Mon Thu\r\n");
        QVERIFY(m.session());
        QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
        const QVariantList notify = mock_->calls("Notify").front().args;
        QCOMPARE(notify.value(3).toString(),
                 QString::fromUtf8("Alarm: Monday, Gym, Dentist \u2014 Monday 07:00"));
        QCOMPARE(notify.value(4).toString(), QString("wake up.mp3"));
    }

    // However the ring ends, the notification is withdrawn, and with it its
    // record.
    void withdrawnWhenTheRingEnds_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("alarm window Stop") << "window stop";
        QTest::newRow("alarm window Snooze") << "window snooze";
        QTest::newRow("main window Stop") << "main stop";
        QTest::newRow("ring time over") << "time";
        QTest::newRow("a new alarm") << "new alarm";
    }
    void withdrawnWhenTheRingEnds() {
        QFETCH(QString, how);
        RingingMachine m(bus_.address(), 2);
        QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
        QVERIFY(closedIds(*mock_).empty());
        const QString record = QString("notice-%1-1").arg(getpid());
        QTRY_COMPARE(noticeRecords(), QStringList{record});
        if (how == "window stop")
            partOf<QPushButton>(shownAlarmWindow(), "stopButton")->click();
        else if (how == "window snooze")
            partOf<QPushButton>(shownAlarmWindow(), "snoozeButton")->click();
        else if (how == "main stop")
            partOf<QPushButton>(mainWindow(), "stopButton")->click();
        else if (how == "time")
            m.tickAfter(2 * 60000);
        else
            m.windowSet->alarmEngine().testAlarm(2); // Monday's row rings anew
        QTRY_COMPARE(closedIds(*mock_), std::vector<uint>{1});
        QVERIFY(!noticeRecords().contains(record));
    }

    // The user closes the notification: the alarm rings on.
    void closedByTheUserChangesNothing() {
        RingingMachine m(bus_.address(), 30);
        QTRY_COMPARE(mock_->calls("Notify").size(), std::size_t{1});
        mock_->emitSignal("NotificationClosed", "uu", {1u, 2u});
        m.tickAfter(60000);
        QCOMPARE(m.session()->state(), AlarmSession::State::Ringing);
        QVERIFY(shownAlarmWindow());
        QCOMPARE(m.launcher.stops, 0);
    }

    // A service that takes Notify and never answers holds up nothing: the
    // clock ticks from the event loop, a second of the set clock each, through
    // the whole ring while the answer is still held; the notification is
    // withdrawn once the answer comes.
    void silentServiceDoesNotDelayTheClock() {
        mock_.reset();
        NotificationService* service = bus_.startService(false);
        QVERIFY(service);
        RingingMachine m(bus_.address(), 1);
        QVERIFY(m.session());
        int ticks = 0;
        QTimer clockTimer;
        QObject::connect(&clockTimer, &QTimer::timeout, &clockTimer, [&] {
            ++ticks;
            m.tickAfter(1000);
        });
        clockTimer.start(0);
        QTRY_COMPARE(m.session(), nullptr);
        clockTimer.stop();
        QVERIFY(ticks >= 60); // a minute of ticks rang it out
        QCOMPARE(service->calls().size(), std::size_t{1});
        QVERIFY(service->closed().empty());
        service->answerHeld();
        QTRY_COMPARE(service->closed(), std::vector<uint>{NotificationService::kId});
    }
};

QTEST_MAIN(TestAlarmNotice)
#include "test_alarm_notice.moc"
