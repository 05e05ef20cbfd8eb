// Suspend and resume through python3-dbusmock's logind on a private system
// bus: an alarm due while the computer slept rings (or is reported missed) as
// soon as it wakes, and an idle computer stays awake from 3 minutes before an
// alarm until the alarm is stopped or snoozed.
#include "alarm/alarm_engine.h"
#include "bus/logind_mock.h"
#include "bus/private_bus.h"
#include "fakes/fake_services.h"
#include "platform/logind_sleep_watch.h"

#include <QtTest>

namespace {

// The window set on stand-ins with the real logind watch, Monday's alarm at
// 07:00; minimized, it sleeps on the recorded wall-clock alarm.
struct LogindMachine : Harness {
    LogindSleepWatch watch;
    bool minimized;

    LogindMachine(const QString& busAddress, bool minimize)
        : watch(busAddress.toStdString()), minimized(minimize) {
        services.sleep = &watch;
        if (minimized)
            UseWallClock();
        WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                         "Snooze Minutes=9\r\n"
                                         "[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                                         "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n");
        WriteReadme();
    }
    bool ringing() {
        const AlarmSession* session = windowSet->alarmEngine().session();
        return session != nullptr && session->state() == AlarmSession::State::Ringing;
    }
    void start() {
        Create();
        if (minimized)
            Minimize();
    }
    void tickAt(int hour, int minute, int second, int ms = 0) {
        PassTo(At(14, hour, minute, second, ms));
    }
};

} // namespace

class TestSleepResume : public QObject {
    Q_OBJECT
    PrivateBus bus_;
    LogindMock logind_;

  private slots:
    void initTestCase() {
        QVERIFY2(bus_.start(PrivateBus::Kind::System), qPrintable(bus_.error()));
        QVERIFY2(logind_.start(bus_.address()), qPrintable(logind_.error()));
    }
    void cleanup() { QTRY_VERIFY(logind_.inhibitors().empty()); }

    void alarmDueDuringSleep_data() {
        QTest::addColumn<int>("wakeMinute");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("minimized");
        for (const bool minimized : {false, true}) {
            const char* window = minimized ? ", minimized" : "";
            QTest::addRow("woken within the 15 minutes an alarm may be late%s", window)
                << 5 << true << minimized;
            QTest::addRow("woken after them%s", window) << 20 << false << minimized;
        }
    }
    void alarmDueDuringSleep() {
        QFETCH(int, wakeMinute);
        QFETCH(bool, rings);
        QFETCH(bool, minimized);
        LogindMachine machine(bus_.address(), minimized);
        machine.clock.Set(14, 6, 0, 0);
        machine.start();
        QTRY_COMPARE(logind_.countMode("delay"), 1);

        QVERIFY(logind_.prepareForSleep(true));
        QTRY_COMPARE_WITH_TIMEOUT(logind_.countMode("delay"), 0, 1000);
        // Asleep, the clock does not tick; only the resume can run the alarm rule.
        const_cast<QTimer&>(mainWindow()->clockTimer()).stop();
        machine.clock.Set(14, 7, wakeMinute, 0);
        QVERIFY(logind_.prepareForSleep(false));
        QTRY_COMPARE(logind_.countMode("delay"), 1);
        if (rings) {
            QTRY_VERIFY(machine.ringing());
            QVERIFY(machine.notifier.shown.empty());
        } else {
            QTRY_COMPARE(machine.notifier.shown,
                         std::vector<std::string>{"Missed alarm: Monday 07:00"});
            QVERIFY(machine.windowSet->alarmEngine().session() == nullptr);
        }
        // The clock ticks on, or, minimized with no alarm ringing, sleeps on.
        QCOMPARE(mainWindow()->clockTimer().isActive(), !minimized || rings);
        QCOMPARE(machine.wallClock.armedAt.has_value(), minimized && !rings);
    }

    void awakeFromThreeMinutesBefore_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("stopped") << "stop" << false;
        QTest::newRow("snoozed") << "snooze" << false;
        QTest::newRow("stopped, minimized") << "stop" << true;
        QTest::newRow("snoozed, minimized") << "snooze" << true;
    }
    void awakeFromThreeMinutesBefore() {
        QFETCH(QString, end);
        QFETCH(bool, minimized);
        LogindMachine machine(bus_.address(), minimized);
        machine.clock.Set(14, 6, 56, 59, 999);
        machine.start();
        machine.tickAt(6, 56, 59, 999);
        QTRY_COMPARE(logind_.countMode("delay"), 1);
        QCOMPARE(logind_.countMode("block"), 0);

        machine.tickAt(6, 57, 0, 1); // less than 3 minutes before 07:00
        QTRY_COMPARE(logind_.countMode("block"), 1);
        machine.tickAt(7, 0, 0);
        QVERIFY(machine.ringing());
        machine.tickAt(7, 0, 30);
        QCOMPARE(logind_.countMode("block"), 1); // held while it rings

        AlarmSession* session = machine.windowSet->alarmEngine().session();
        QVERIFY(session != nullptr);
        if (end == "stop")
            mainWindow()->onStopClicked();
        else
            session->snooze();
        QTRY_COMPARE(logind_.countMode("block"), 0);
        if (end == "snooze") {
            machine.tickAt(7, 6, 31); // the snooze rings at 07:09:30
            QTRY_COMPARE(logind_.countMode("block"), 1);
        }
    }
};

QTEST_MAIN(TestSleepResume)
#include "test_sleep_resume.moc"
