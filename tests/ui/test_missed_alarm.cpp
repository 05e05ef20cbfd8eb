// An alarm the computer slept through, from the main window's clock to the
// desktop: one notification on a private session bus, or the status bar when
// no notification service answers.
#include "bus/private_bus.h"
#include "fakes/fake_services.h"
#include "platform/dbus_notifier.h"

#include <QtTest>

namespace {

// The window set on stand-ins with the real notifier on the test's own bus,
// and Monday's alarm at 07:00.
struct SleepingMachine : Harness {
    DbusNotifier dbus;

    bool minimized;

    SleepingMachine(const QString& busAddress, bool minimize)
        : dbus(busAddress.toStdString()), minimized(minimize) {
        services.notifier = &dbus;
        if (minimized)
            UseWallClock();
        WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                         "[Alarms Enabled]\r\nMondayEnabled=1\r\n"
                                         "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n");
        WriteReadme();
        clock.Set(14, 6, 59, 59); // Monday
        Create();
        if (minimized)
            Minimize();
    }
    // The machine sleeps from 06:59:59 until 07:20, past the 15 minutes an
    // alarm may ring late, then ticks on. Minimized, the wall-clock alarm
    // armed for 07:00 goes off as the machine wakes at 07:20.
    void sleepThroughTheAlarm() {
        if (minimized) {
            clock.Set(14, 7, 20, 0);
            wallClock.Fire(WallClockAlarm::Wake::Reached);
            PassTo(At(14, 7, 20, 1));
            return;
        }
        mainWindow()->onClockTimeout();
        clock.Set(14, 7, 20, 0);
        mainWindow()->onClockTimeout();
        clock.Set(14, 7, 20, 1);
        mainWindow()->onClockTimeout();
    }
};

} // namespace

class TestMissedAlarm : public QObject {
    Q_OBJECT
    PrivateBus bus_;

  private slots:
    void initTestCase() { QVERIFY2(bus_.start(), qPrintable(bus_.error())); }
    void cleanup() { bus_.stopService(); }

    void oneNotificationOnTheBus_data() {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("shown") << false;
        QTest::newRow("minimized") << true;
    }
    void oneNotificationOnTheBus() {
        QFETCH(bool, minimized);
        NotificationService* service = bus_.startService(true);
        QVERIFY(service);
        SleepingMachine machine(bus_.address(), minimized);
        machine.sleepThroughTheAlarm();
        QTRY_COMPARE(service->calls().size(), std::size_t{1});
        const std::vector<NotifyCall> calls = service->calls();
        QCOMPARE(calls[0].summary, QString("Missed alarm: Monday 07:00"));
        QCOMPARE(calls[0].appName, QString("Reveillo"));
        QVERIFY(machine.launcher.started.empty()); // too late to ring
        QVERIFY(!machine.tone.on);
        QCOMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2), QString());
    }

    void statusBarWhenNoServiceAnswers_data() { oneNotificationOnTheBus_data(); }
    void statusBarWhenNoServiceAnswers() {
        QFETCH(bool, minimized);
        SleepingMachine machine(bus_.address(), minimized);
        machine.sleepThroughTheAlarm();
        // The bus's refusal arrives through the event loop.
        QTRY_COMPARE(partOf<StatusBar>(mainWindow(), "statusBar")->panelText(2),
                     QString("Missed alarm: Monday 07:00"));
    }
};

QTEST_MAIN(TestMissedAlarm)
#include "test_missed_alarm.moc"
