// While nobody watches the clock (the main window minimized or hidden in the
// tray), no timer ticks every second: the program sleeps on a wall-clock
// alarm until the alarm's next moment, wakes when the clock is set or the
// computer resumes, and the clock shows the right second once it is seen again.
#include "alarm/alarm_engine.h"
#include "core/clock_tick.h"
#include "fakes/fake_services.h"
#include "platform/kernel_wall_clock_alarm.h"

#include <QtTest>

namespace {

// The window set on stand-ins with the recorded wall-clock alarm, Monday's
// alarm at 07:00 and the clock at 06:00.
struct IdleMachine : Harness {
    IdleMachine() {
        UseWallClock();
        WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                         "[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                                         "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n");
        WriteReadme();
        clock.Set(14, 6, 0, 0);
        Create();
        QObject::connect(&windowSet->alarmEngine(), &AlarmEngine::ringing, mainWindow(),
                         [this] { ++rang; });
    }
    std::size_t rang = 0; // the times an alarm started ringing
    std::size_t rings() const { return rang; }
    bool ringing() { return windowSet->alarmEngine().ringsNow(); }
    QString clockText() { return partOf<QLabel>(mainWindow(), "clockLabel")->text(); }
};

LocalDateTime Monday(int h, int m, int s = 0, int ms = 0) {
    return At(14, h, m, s, ms);
}

} // namespace

class TestIdleClock : public QObject {
    Q_OBJECT
  private slots:
    // Minimized or hidden, the seconds stop and one wake-up is armed: just
    // under 3 minutes before the alarm (to keep the computer awake), then the alarm.
    void unwatchedClockArmsOneWakeUp_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("minimized") << false;
        QTest::newRow("hidden in the tray") << true;
    }
    void unwatchedClockArmsOneWakeUp() {
        QFETCH(bool, hidden);
        IdleMachine machine;
        QVERIFY(mainWindow()->clockTimer().isActive());
        QVERIFY(!machine.wallClock.armedAt);
        if (hidden)
            mainWindow()->hide();
        else
            Harness::Minimize();
        QVERIFY(!mainWindow()->clockTimer().isActive());
        QCOMPARE(machine.wallClock.arms, 1);
        QCOMPARE(localMsOf(*machine.wallClock.ArmedLocal()), localMsOf(Monday(6, 57, 0, 1)));

        machine.SleepUntil(Monday(6, 59, 59, 999));
        QCOMPARE(machine.wallClock.arms, 2); // woken once, at 06:57:00.001
        QCOMPARE(localMsOf(*machine.wallClock.ArmedLocal()), localMsOf(Monday(7, 0)));
        QCOMPARE(machine.rings(), std::size_t{0});

        machine.SleepUntil(Monday(7, 0, 0, 0));
        QCOMPARE(machine.rings(), std::size_t{1});
        // Ringing, the alarm's steps tick every second again.
        QVERIFY(machine.ringing());
        QVERIFY(mainWindow()->clockTimer().isActive());
        QVERIFY(!machine.wallClock.armedAt);
        mainWindow()->onStopClicked();
        QVERIFY(!mainWindow()->clockTimer().isActive());
        // Nothing more today: the next look is at midnight, for "Next alarm".
        QCOMPARE(localMsOf(*machine.wallClock.ArmedLocal()), localMsOf(At(15, 0, 0, 0)));
    }

    // The clock set forward past the alarm (the kernel wakes the program at
    // once) and back before it again: exactly one ring, at once when the
    // clock went at most the 15 minutes an alarm may be late past it, else
    // after one report, when the clock set back reaches it again.
    void clockSetForwardAndBack_data() {
        QTest::addColumn<int>("forwardMinute");
        QTest::addColumn<bool>("ringsAtOnce");
        QTest::newRow("within the grace") << 5 << true;
        QTest::newRow("past the grace") << 20 << false;
    }
    void clockSetForwardAndBack() {
        QFETCH(int, forwardMinute);
        QFETCH(bool, ringsAtOnce);
        IdleMachine machine;
        Harness::Minimize();
        machine.clock.time = Monday(7, forwardMinute);
        machine.wallClock.Fire(WallClockAlarm::Wake::ClockSet);
        QCOMPARE(machine.rings(), std::size_t{ringsAtOnce ? 1u : 0u});
        QCOMPARE(machine.notifier.shown.size(), std::size_t{ringsAtOnce ? 0u : 1u});
        if (ringsAtOnce)
            mainWindow()->onStopClicked();
        QVERIFY(!mainWindow()->clockTimer().isActive());

        machine.clock.time = Monday(6, 50);
        machine.wallClock.Fire(WallClockAlarm::Wake::ClockSet);
        QCOMPARE(localMsOf(*machine.wallClock.ArmedLocal()), localMsOf(Monday(6, 57, 0, 1)));
        machine.SleepUntil(Monday(7, 30));
        QCOMPARE(machine.rings(), std::size_t{1});
        QCOMPARE(machine.notifier.shown.size(), std::size_t{ringsAtOnce ? 0u : 1u});
    }

    // A snooze is slept on like an alarm and rings again when due.
    void snoozeIsWokenFor() {
        IdleMachine machine;
        Harness::Minimize();
        machine.SleepUntil(Monday(7, 0));
        QVERIFY(machine.ringing());
        machine.windowSet->alarmEngine().session()->snooze(); // 5 minutes
        QVERIFY(!mainWindow()->clockTimer().isActive());
        const LocalDateTime snooze = *machine.windowSet->alarmEngine().session()->snoozeMoment();
        machine.SleepUntil(snooze);
        QVERIFY(machine.ringing());
        QCOMPARE(machine.rings(), std::size_t{2});
    }

    // Seen again, the clock shows the present second at once and ticks on.
    void restoredClockShowsThePresentSecond_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("restored") << false;
        QTest::newRow("shown from the tray") << true;
    }
    void restoredClockShowsThePresentSecond() {
        QFETCH(bool, hidden);
        IdleMachine machine;
        if (hidden)
            mainWindow()->hide();
        else
            Harness::Minimize();
        machine.SleepUntil(Monday(6, 30, 17, 400));
        QVERIFY(machine.clockText() != QString("Monday - 06:30:17"));
        if (hidden)
            mainWindow()->show();
        else
            Harness::Restore();
        QCOMPARE(machine.clockText(), QString("Monday - 06:30:17"));
        QVERIFY(mainWindow()->clockTimer().isActive());
        QCOMPARE(mainWindow()->clockTimer().interval(), msToNextSecond(machine.clock.time));
        QVERIFY(!machine.wallClock.armedAt);
    }

    // The kernel's timer reaches the ticker through the event loop.
    void kernelAlarmWakesThroughTheEventLoop() {
        KernelWallClockAlarm alarm;
        QVERIFY(alarm.works());
        std::vector<WallClockAlarm::Wake> wakes;
        alarm.setHandler([&](WallClockAlarm::Wake wake) { wakes.push_back(wake); });
        alarm.arm(QDateTime::currentMSecsSinceEpoch() + 20);
        QTRY_COMPARE(wakes.size(), std::size_t{1});
        QCOMPARE(wakes[0], WallClockAlarm::Wake::Reached);
        // One wake-up per arm.
        QTest::qWait(50);
        QCOMPARE(wakes.size(), std::size_t{1});
    }
};

QTEST_MAIN(TestIdleClock)
#include "test_idle_clock.moc"
