// The setup window's "Wake the computer for alarms" and the line under it,
// with the real wake helper holding real kernel timers: what the line says,
// the timers the kernel shows for the schedule, and how SAVE, a snooze and
// the box change them. The set clock shows the real time here, because the
// helper accepts only moments of the coming days by the machine's clock.

#include "fakes/fake_services.h"
#include "setup_controls.h"
#include "support/timer_fds.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "platform/helper_wake_timers.h"
#include "platform/system_clock.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <unistd.h>

namespace {

const QString kArmedLine = "The computer wakes 2 minutes before each alarm.";

QString wakeLine() {
    return partOf<QLabel>(setupDialog(), "wakeStatusLabel")->text();
}

QCheckBox* wakeBox() {
    return partOf<QCheckBox>(setupDialog(), "wakeComputerCheck");
}

// The settings of one enabled alarm, on the day and at the minute of `at`.
QByteArray alarmSettings(const LocalDateTime& at, const QByteArray& more = {}) {
    const QStringList days{"Sunday",   "Monday", "Thuesday", "Wednesday",
                           "Thursday", "Friday", "Saterday"};
    const QByteArray day = days[at.weekday - 1].toUtf8();
    return "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n" + more + "[Alarms Enabled]\r\n" +
           day + "Enabled=1\r\n[Alarms Time]\r\n" + day + " Hour=" + QByteArray::number(at.hour) +
           "\r\n" + day + " Mins=" + QByteArray::number(at.minute) + "\r\n";
}

// Milliseconds from now until the wake-up for an alarm at local `at`.
qint64 msUntilWakeFor(const LocalDateTime& at) {
    const QDateTime alarm(QDate(at.year, at.month, at.day), QTime(at.hour, at.minute));
    return (alarm.toSecsSinceEpoch() - 120) * 1000 - QDateTime::currentMSecsSinceEpoch();
}

// The timers the helper holds, once there are `count` of them.
std::vector<TimerFd> timersOnceThere(const HelperWakeTimers& timers, std::size_t count) {
    (void)QTest::qWaitFor([&] { return timerFdsOf(timers.helperProcessId()).size() == count; },
                          10000);
    return timerFdsOf(timers.helperProcessId());
}

// Time left on the helper's first timer; -1 without one.
qint64 firstTimerMs(const HelperWakeTimers& timers) {
    const std::vector<TimerFd> armed = timerFdsOf(timers.helperProcessId());
    return armed.empty() ? -1 : armed[0].valueMs;
}

// The real time, as the set clock will show it, and a minute some hours on.
struct Moments {
    LocalDateTime now = SystemClock().now();
    LocalDateTime alarm = localDateTimeAt((AlarmRule::localMs(now) / 60000 + 3 * 60) * 60000);
};

} // namespace

class TestWakeSetup : public QObject {
    Q_OBJECT
  private slots:
    // Armed for the saved alarm; SAVE with a new time moves the timer at once,
    // a snooze adds one, and unticking the box clears them and is kept.
    void armedFollowsTheSchedule() {
        Moments m;
        HelperWakeTimers timers({RV_WAKE_HELPER_BIN}, RV_WAKE_HELPER_BIN);
        Harness set;
        set.clock.time = m.now;
        set.services.wakeTimers = &timers;
        set.WriteProgramFile("REVEILLO.INI", alarmSettings(m.alarm));
        Start(set);
        QVERIFY(wakeBox()->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!wakeLine().isEmpty(), 10000);
        if (timers.status().state == WakeStatus::State::NoAlarmClock)
            QSKIP("this kernel offers no CLOCK_REALTIME_ALARM timers");
        QCOMPARE(wakeLine(), kArmedLine);
        std::vector<TimerFd> armed = timersOnceThere(timers, 1);
        QCOMPARE(armed.size(), std::size_t(1));
        QCOMPARE(armed[0].clockId, 8);
        QVERIFY(qAbs(armed[0].valueMs - msUntilWakeFor(m.alarm)) < 2000);

        // Half an hour on within the same hour, saved: the timer moves.
        LocalDateTime later = m.alarm;
        later.minute = (m.alarm.minute + 30) % 60;
        const QStringList rows{"sunday",   "monday", "tuesday", "wednesday",
                               "thursday", "friday", "saturday"};
        SetValueOf(rows[later.weekday - 1] + "MinuteSpin", QString::number(later.minute));
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(firstTimerMs(timers) - msUntilWakeFor(later)) < 2000, 10000);

        // Rung and snoozed: the snooze gets a timer of its own at the next tick.
        set.windowSet->alarmEngine().testAlarm(m.now.weekday);
        set.windowSet->alarmEngine().session()->snooze();
        mainWindow()->onClockTimeout();
        armed = timersOnceThere(timers, 2);
        QCOMPARE(armed.size(), std::size_t(2));
        const qint64 snoozeWakeMs = (QDateTime(QDate(m.now.year, m.now.month, m.now.day),
                                               QTime(m.now.hour, m.now.minute, m.now.second))
                                         .toSecsSinceEpoch() +
                                     (9 - 2) * 60) *
                                        1000 -
                                    QDateTime::currentMSecsSinceEpoch();
        QVERIFY(qAbs(armed[0].valueMs - snoozeWakeMs) < 2000);
        set.windowSet->alarmEngine().stop();

        wakeBox()->click();
        QCOMPARE(wakeLine(),
                 QString("The computer is not woken for alarms: while it is suspended, no alarm "
                         "rings."));
        QCOMPARE(timersOnceThere(timers, 0).size(), std::size_t(0));
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY(ReadIni(set).contains("Wake Computer=0\r\n"));
    }

    // Unticked in the settings file: no helper is started at all.
    void untickedStartsNoHelper() {
        Moments m;
        HelperWakeTimers timers({RV_WAKE_HELPER_BIN}, RV_WAKE_HELPER_BIN);
        Harness set;
        set.clock.time = m.now;
        set.services.wakeTimers = &timers;
        set.WriteProgramFile("REVEILLO.INI", alarmSettings(m.alarm, "Wake Computer=0\r\n"));
        Start(set);
        mainWindow()->onClockTimeout();
        QVERIFY(!wakeBox()->isChecked());
        QCOMPARE(timers.helperProcessId(), 0LL);
        QVERIFY(wakeLine().startsWith("The computer is not woken for alarms"));
    }

    // Why not, in words the user can act on.
    void reasons_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("line");
        const QString helper = "/opt/reveillo/lib/reveillo/reveillo-wake";
        QTest::newRow("without the capability")
            << QStringList{"setpriv", "--inh-caps=-all", "--bounding-set=-wake_alarm",
                           RV_WAKE_HELPER_BIN}
            << "To let Reveillo wake the computer, run: sudo setcap cap_wake_alarm+ep " + helper;
        QTest::newRow("helper missing")
            << QStringList{}
            << "Reveillo cannot wake the computer: its helper " + helper +
                   " is missing. Reinstall Reveillo to bring it back.";
        QTest::newRow("helper ends") << QStringList{"/bin/true"}
                                     << "Reveillo cannot wake the computer: its helper " + helper +
                                            " ended. Restart Reveillo to start it again.";
    }
    void reasons() {
        QFETCH(QStringList, command);
        QFETCH(QString, line);
        if (command.startsWith("setpriv") && geteuid() != 0)
            QSKIP("setpriv needs root to drop a capability");
        std::vector<std::string> parts;
        for (const QString& part : command)
            parts.push_back(part.toStdString());
        HelperWakeTimers timers(parts, "/opt/reveillo/lib/reveillo/reveillo-wake");
        Moments m;
        Harness set;
        set.clock.time = m.now;
        set.services.wakeTimers = &timers;
        set.WriteProgramFile("REVEILLO.INI", alarmSettings(m.alarm));
        Start(set);
        QTRY_COMPARE_WITH_TIMEOUT(wakeLine(), line, 10000);
        QCOMPARE(wakeBox()->accessibleDescription(), line);
    }
};

QTEST_MAIN(TestWakeSetup)
#include "test_wake_setup.moc"
