// The alarm clock behind the windows, on stand-ins and a set clock: alarms
// ring sessions, missed alarms are reported, Stop and Test alarm.
#include "alarm/alarm_engine.h"
#include "fakes/alarm_parts.h"
#include "texts/moment_text.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Day rows and setups as a test sets them; every day plays its own file.
class TableSchedule : public AlarmSchedule {
  public:
    // Indexed by weekday from 1 to 7, with 2 for Monday and 5 for Thursday; slot 0 stays unused.
    // The braces leave each row unticked until a test fills it in.
    AlarmRow rows[8]{};
    QTemporaryDir files;
    AlarmRow row(int weekday) const override { return rows[weekday]; }
    AlarmSetup setup(int weekday) const override {
        AlarmSetup s;
        s.playerPath = "/usr/bin/mpv";
        // The weekday is part of the name, so the path a player was started with tells which day's
        // setup was used: weekday 2 gives "day 2.mp3".
        s.playlistPath = files.filePath(QString("day %1.mp3").arg(weekday)).toStdString();
        s.volume = 35000u << 16 | 35000u;
        return s;
    }
    // Opening for writing is enough to create the file, empty. It has to exist, since a session
    // whose file is missing sounds the tone instead of starting the player.
    void writeDayFile(int weekday) {
        QFile file(QString::fromStdString(setup(weekday).playlistPath));
        file.open(QIODevice::WriteOnly);
    }
};

struct Clockwork : AlarmStandIns {
    // Tests change the rows after the engine is built and the engine sees the change, so the
    // schedule must outlive it: keep it declared before the engine, which is then destroyed first.
    TableSchedule schedule;
    std::unique_ptr<AlarmEngine> engine;

    // Starts on Monday 2026-12-14 at 06:59:59.
    Clockwork() {
        // One second before 07:00, so a tick after 1000 ms lands exactly on the alarm time used by
        // most tests.
        clock.Set(14, 6, 59, 59);
        for (int day = 1; day <= 7; ++day)
            schedule.writeDayFile(day);
        engine = std::make_unique<AlarmEngine>(parts(), schedule);
    }
    // However long the step, the engine gets a single tick at its end. A big step therefore looks
    // like a machine that slept; ordinary running needs many small steps.
    void tickAfter(std::int64_t ms) {
        clock.Advance(ms);
        engine->tick(clock.time);
    }
    std::string dayFile(int weekday) const { return schedule.setup(weekday).playlistPath; }
};

} // namespace

class TestAlarmEngine : public QObject {
    Q_OBJECT
  private slots:
    void alarmRingsTheDaysPlaylist() {
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        QSignalSpy ringing(c.engine.get(), &AlarmEngine::ringing);
        // Two half seconds: the first tick is at 06:59:59.5, still too early, the second at
        // 07:00:00.
        c.tickAfter(500);
        QCOMPARE(ringing.size(), 0);
        c.tickAfter(500);
        QCOMPARE(ringing.size(), 1);
        AlarmSession* session = c.engine->session();
        QVERIFY(session);
        QCOMPARE(ringing[0][0].value<AlarmSession*>(), session);
        QCOMPARE(c.launcher.started.size(), size_t(1));
        // Element 0 of the arguments is the player, element 1 the playlist.
        QCOMPARE(c.launcher.started[0][1], c.dayFile(2));
        QCOMPARE(session->state(), AlarmSession::State::Ringing);
    }

    // Asleep from 06:59:59 to 07:30: the 07:00 alarm is reported; the text
    // goes to the status bar only when no notification service answered.
    void missedAlarmIsReported_data() {
        QTest::addColumn<bool>("notified");
        QTest::newRow("notification shown") << true;
        QTest::newRow("no notification service") << false;
    }
    void missedAlarmIsReported() {
        QFETCH(bool, notified);
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        c.notifier.answers = notified;
        QSignalSpy status(c.engine.get(), &AlarmEngine::statusMessage);
        QSignalSpy ringing(c.engine.get(), &AlarmEngine::ringing);
        // 1,801,000 ms in one tick, from 06:59:59 to 07:30:00, half an hour past the alarm.
        c.tickAfter(30 * 60000 + 1000);
        QCOMPARE(ringing.size(), 0);
        QCOMPARE(c.notifier.shown, std::vector<std::string>{"Missed alarm: Monday 07:00"});
        QCOMPARE(status.size(), notified ? 0 : 1);
        if (!notified)
            QCOMPARE(status[0][0].toString(), QString("Missed alarm: Monday 07:00"));
        QVERIFY(c.launcher.started.empty());
        QVERIFY(!c.tone.on);
    }

    void missedSnoozeIsReported() {
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        c.tickAfter(1000);
        c.engine->session()->snooze(); // rings again at 07:09
        // From 07:00:00 to 08:00:00 in one tick, 51 minutes after the snooze was due.
        c.tickAfter(60 * 60000);
        QCOMPARE(c.notifier.shown, std::vector<std::string>{"Missed alarm: Monday 07:09"});
        QCOMPARE(c.engine->session(), nullptr);
    }

    void stopCancelsASnooze() {
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        c.tickAfter(1000);
        c.engine->session()->snooze();
        c.engine->stop();
        QCOMPARE(c.engine->session(), nullptr);
        // Attached after the first ring, so it counts only what follows Stop.
        QSignalSpy ringing(c.engine.get(), &AlarmEngine::ringing);
        // 1200 ticks of a second reach 07:20:00, well past 07:09, when the cancelled snooze would
        // have rung.
        for (int i = 0; i < 20 * 60; ++i)
            c.tickAfter(1000);
        QCOMPARE(ringing.size(), 0);
        QCOMPARE(c.launcher.started.size(), size_t(1));
    }

    void aNewAlarmStopsTheRingingOne() {
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        c.tickAfter(1000);
        AlarmSession* first = c.engine->session();
        // The spy has to be in place before the test alarm, which finishes this session.
        // Afterwards the old pointer is only compared, not followed.
        QSignalSpy firstFinished(first, &AlarmSession::finished);
        c.engine->testAlarm(5);
        QCOMPARE(firstFinished.size(), 1);
        QCOMPARE(c.launcher.stops, 1);
        QVERIFY(c.engine->session() != first);
        QCOMPARE(c.launcher.started.size(), size_t(2));
    }

    // Test alarm rings a day's row now: that day's playlist, shown at the
    // row's weekday and time, whether the day is ticked or not.
    void testAlarmRingsTheDaysRow() {
        Clockwork c;
        c.schedule.rows[5] = {false, 6, 30};
        c.engine->testAlarm(5);
        AlarmSession* session = c.engine->session();
        QVERIFY(session);
        QCOMPARE(c.launcher.started.size(), size_t(1));
        QCOMPARE(c.launcher.started[0][1], c.dayFile(5));
        QCOMPARE(momentDisplayText(session->moment()), QString("Thursday 06:30"));
        // The clock still stands on Monday the 14th; the moment shown is the Thursday after it, 14
        // + 3 = 17.
        QCOMPARE(session->moment().day, 17);
    }

    // Test alarm runs the whole path: the same silent-player rule and tone.
    void testAlarmRunsTheWholePath() {
        Clockwork c;
        // With its file gone, day 4 has nothing to play, which forces the tone.
        QFile::remove(QString::fromStdString(c.dayFile(4)));
        QSignalSpy ringing(c.engine.get(), &AlarmEngine::ringing);
        c.engine->testAlarm(4);
        QCOMPARE(ringing.size(), 1);
        AlarmSession* session = c.engine->session();
        QCOMPARE(session->reason(),
                 QString::fromStdString("The file " + c.dayFile(4) + " does not exist"));
        QVERIFY(c.tone.on);
        QCOMPARE(c.mixer.unmutes.size(), size_t(1));
        c.engine->stop();
        QVERIFY(!c.tone.on);
    }

    void nextAlarmCountsASnooze() {
        Clockwork c;
        c.schedule.rows[2] = {true, 7, 0};
        c.schedule.rows[3] = {true, 7, 0};
        QCOMPARE(c.engine->nextAlarmText(c.clock.time), QString("Next alarm: Monday 07:00"));
        c.tickAfter(1000);
        QCOMPARE(c.engine->nextAlarmText(c.clock.time), QString("Next alarm: Thuesday 07:00"));
        c.engine->session()->snooze();
        // The pending snooze comes before Tuesday's alarm; once Stop drops it, the ticked rows
        // decide again.
        QCOMPARE(c.engine->nextAlarmText(c.clock.time), QString("Snoozed until 07:09"));
        c.engine->stop();
        QCOMPARE(c.engine->nextAlarmText(c.clock.time), QString("Next alarm: Thuesday 07:00"));
    }
};

QTEST_GUILESS_MAIN(TestAlarmEngine)
#include "test_alarm_engine.moc"
