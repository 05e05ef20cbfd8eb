/*
 * Feeds made-up local times to the weekly alarm rule and to a one-off moment, and checks what
 * rings, what counts as missed and when the schedule is read. A rule is built with the time of its
 * previous tick; a call then covers the span after that time up to and including the new one,
 * which starts the next span. The order of calls within a test therefore matters. An alarm found
 * in the span still rings up to 15 minutes late and counts as missed after that. tick() tells only
 * whether one rang, while check() also lists the missed ones.
 */
#include "core/alarm_rule.h"
#include "core/local_moments.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// Keeps the order of the moments, so a comparison with the result also checks that missed alarms
// come oldest first.
QStringList Texts(const std::vector<LocalDateTime>& moments) {
    QStringList texts;
    for (const LocalDateTime& m : moments)
        texts << MomentText(m);
    return texts;
}

// A week of rows indexed by weekday, 1 for Sunday to 7 for Saturday, so index 0 stays unused. Rows
// start out zeroed and thus disabled; a test fills in just the days it needs.
struct Schedule {
    AlarmRow rows[8]{};
    int reads = 0;
    // The returned function points back at this Schedule, which must outlive it. It looks the row
    // up when called, so a row changed between two ticks is seen by the next one, and it counts
    // its calls for the tests that check how often the rule reads.
    AlarmRule::RowReader Reader() {
        return [this](int weekday) {
            ++reads;
            return rows[weekday];
        };
    }
};

} // namespace

class TestAlarmRule : public QObject {
    Q_OBJECT
  private slots:
    void firesOnceInSecondZero() {
        Schedule s;
        s.rows[2] = {true, 12, 0};
        AlarmRule rule(At(14, 11, 59, 59, 900));
        int fired = 0;
        // Ten ticks fall into second zero. The bool results add up as 0 or 1, so a rule that
        // merely compared hour, minute and second would give 10 here.
        for (int ms = 0; ms < 1000; ms += 100)
            fired += rule.tick(At(14, 12, 0, 0, ms), s.Reader());
        QCOMPARE(fired, 1);
        QVERIFY(!rule.tick(At(14, 12, 0, 1, 0), s.Reader()));
    }

    // The schedule is read only when a tick passes the start of a minute, since no alarm can fall
    // due in between. From 12:00:29.900 to 12:00:59.900 there is no such start; the step to
    // 12:01:00 passes one and costs a single read.
    void tickWithoutMinuteStartReadsNothing() {
        Schedule s;
        s.rows[2] = {true, 12, 0};
        AlarmRule rule(At(14, 12, 0, 29, 900));
        QVERIFY(!rule.tick(At(14, 12, 0, 30, 0), s.Reader()));
        QCOMPARE(s.reads, 0);
        QVERIFY(!rule.tick(At(14, 12, 0, 59, 900), s.Reader()));
        QCOMPARE(s.reads, 0);
        rule.tick(At(14, 12, 1, 0, 0), s.Reader());
        QCOMPARE(s.reads, 1);
    }

    // The moment must lie after `before` and not after `after`. The rows probe both ends of that
    // span and the end of the grace.
    void firing_data() {
        QTest::addColumn<int>("row"); // hour * 100 + minute of Monday's row
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QTime>("before"); // previous tick, Monday
        QTest::addColumn<QTime>("after");  // this tick, Monday
        QTest::addColumn<bool>("fires");
        QTest::newRow("second-0 tick")
            << 700 << true << QTime(6, 59, 59, 900) << QTime(7, 0, 0, 0) << true;
        QTest::newRow("no tick in second 0")
            << 700 << true << QTime(6, 59, 59, 900) << QTime(7, 0, 0, 700) << true;
        QTest::newRow("busy through second 0")
            << 700 << true << QTime(6, 59, 58) << QTime(7, 0, 3) << true;
        QTest::newRow("14 minutes late")
            << 700 << true << QTime(6, 55, 0) << QTime(7, 14, 0) << true;
        // The grace includes its last instant: 07:15:00.000 minus 07:00:00.000 is exactly 15
        // minutes and still rings.
        QTest::newRow("exactly 15 minutes late")
            << 700 << true << QTime(6, 55, 0) << QTime(7, 15, 0) << true;
        QTest::newRow("16 minutes late")
            << 700 << true << QTime(6, 55, 0) << QTime(7, 16, 0) << false;
        QTest::newRow("other minute")
            << 731 << true << QTime(7, 29, 59, 900) << QTime(7, 30, 0) << false;
        QTest::newRow("matching minute")
            << 730 << true << QTime(7, 29, 59, 900) << QTime(7, 30, 0) << true;
        QTest::newRow("unticked day")
            << 700 << false << QTime(6, 59, 59, 900) << QTime(7, 0, 0) << false;
        // The previous tick was at 07:00:00.100, so 07:00 lies outside the span although it is
        // less than 15 minutes old. Being recent is not enough to ring.
        QTest::newRow("moment already behind")
            << 700 << true << QTime(7, 0, 0, 100) << QTime(7, 1, 0) << false;
        QTest::newRow("moment ahead")
            << 702 << true << QTime(7, 0, 59, 900) << QTime(7, 1, 0) << false;
    }
    void firing() {
        QFETCH(int, row);
        QFETCH(bool, enabled);
        QFETCH(QTime, before);
        QFETCH(QTime, after);
        QFETCH(bool, fires);
        Schedule s;
        // The packed number splits into hour and minute: 731 / 100 is 7 and 731 % 100 is 31.
        s.rows[2] = {enabled, row / 100, row % 100};
        AlarmRule rule(At(14, before.hour(), before.minute(), before.second(), before.msec()));
        QCOMPARE(rule.tick(At(14, after.hour(), after.minute(), after.second(), after.msec()),
                           s.Reader()),
                 fires);
    }

    // The span alone cannot prevent a second ring here, because after the step back 02:30 lies
    // between two ticks again. The rule has to remember the moment it has dealt with, including
    // its date, or Tuesday's 02:30 would be silenced as well.
    void clockSteppingBackDoesNotFireAgain() {
        Schedule s;
        s.rows[2] = {true, 2, 30};
        AlarmRule rule(At(14, 2, 29, 59, 900));
        QVERIFY(rule.tick(At(14, 2, 30, 0), s.Reader()));
        QVERIFY(!rule.tick(At(14, 3, 0, 0), s.Reader()));
        // Daylight saving ends: 03:00 becomes 02:00 and 02:30 passes again.
        QVERIFY(!rule.tick(At(14, 2, 0, 0), s.Reader()));
        QVERIFY(!rule.tick(At(14, 2, 29, 59, 900), s.Reader()));
        QVERIFY(!rule.tick(At(14, 2, 30, 0), s.Reader()));
        // The same time on the next day is a new moment.
        s.rows[3] = {true, 2, 30};
        QVERIFY(!rule.tick(At(15, 2, 29, 59, 900), s.Reader()));
        QVERIFY(rule.tick(At(15, 2, 30, 0), s.Reader()));
    }

    // The row must be chosen by the day of the alarm moment, not by the day of the previous tick.
    // The span runs from Monday 23:59:59.900 to Tuesday 00:00, so the rule has to ask for weekday
    // 3; with row 2 it would be looking at a moment almost 24 hours old.
    void midnightPicksTheNewDaysRow() {
        Schedule s;
        s.rows[2] = {true, 0, 0}; // Monday 00:00 is already past on Monday night
        s.rows[3] = {true, 0, 0}; // Tuesday 00:00
        AlarmRule rule(At(14, 23, 59, 59, 900));
        int weekdayRead = 0;
        QVERIFY(rule.tick(At(15, 0, 0, 0), [&](int weekday) {
            weekdayRead = weekday;
            return s.rows[weekday];
        }));
        QCOMPARE(weekdayRead, 3);
    }

    // Several alarms can lie in one long span, yet a single one may ring. At Wednesday 07:05 the
    // alarm is 5 minutes late; Thursday's, at 07:20, is 20 minutes late and beyond the grace.
    void longSuspendDoesNotReplayPastDays() {
        Schedule s;
        for (auto& r : s.rows)
            r = {true, 7, 0};
        AlarmRule rule(At(14, 6, 0, 0));
        // Suspended from Monday 06:00 to Wednesday 07:05: only Wednesday's alarm fires.
        QVERIFY(rule.tick(At(16, 7, 5, 0), s.Reader()));
        QVERIFY(!rule.tick(At(16, 7, 5, 0, 100), s.Reader()));
        // Woken on Thursday at 07:20: too late for Thursday's alarm.
        QVERIFY(!rule.tick(At(17, 7, 20, 0), s.Reader()));
    }

    // Rows: "weekday=hh:mm" each; the tick goes from `before` to `after`.
    void missedAfterSleep_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QString>("fired");
        QTest::addColumn<QStringList>("missed");
        // One millisecond past the 15 minutes is enough to turn a ring into a miss.
        QTest::newRow("asleep past the grace")
            << QStringList{"2=07:00"} << Dt(14, "06:55:00.000") << Dt(14, "07:15:00.001")
            << QString() << QStringList{"Monday 07:00"};
        QTest::newRow("woken exactly at the grace's end")
            << QStringList{"2=07:00"} << Dt(14, "06:55:00.000") << Dt(14, "07:15:00.000")
            << "Monday 07:00" << QStringList{};
        // Monday's and Tuesday's alarms are 48 and 24 hours old by then, Wednesday's 5 minutes.
        // Sunday's row is enabled too but does not come up within the span, so it must not be
        // listed.
        QTest::newRow("asleep two nights")
            << QStringList{"1=07:00", "2=07:00", "3=07:00", "4=07:00"} << Dt(14, "06:00:00.000")
            << Dt(16, "07:05:00.000") << "Wednesday 07:00"
            << QStringList{"Monday 07:00", "Thuesday 07:00"};
        // The grace reaches across midnight: at 00:06 the alarm of 23:55 is 11 minutes late, so
        // the previous day's row has to be looked at as well.
        QTest::newRow("yesterday's alarm fires after midnight")
            << QStringList{"2=23:55"} << Dt(14, "23:50:00.000") << Dt(15, "00:06:00.000")
            << "Monday 23:55" << QStringList{};
        // Both are recent enough, 11 minutes and 1 minute late, but one call reports at most one
        // ring. The earlier one goes to the missed list instead of vanishing.
        QTest::newRow("two alarms in the grace: the later fires")
            << QStringList{"2=23:55", "3=00:05"} << Dt(14, "23:50:00.000") << Dt(15, "00:06:00.000")
            << "Thuesday 00:05" << QStringList{"Monday 23:55"};
        // The span ends on Monday, January 4th, at 08:00. Monday 07:00 occurs in it four times and
        // Saturday 09:30 three times, yet each weekday is listed once. Saturday comes first
        // because its latest occurrence, January 2nd, is older than Monday's, which is an hour
        // late.
        QTest::newRow("asleep three weeks: each weekday once")
            << QStringList{"2=07:00", "7=09:30"} << Dt(14, "06:00:00.000")
            << QDateTime(QDate(2027, 1, 4), QTime(8, 0)) << QString()
            << QStringList{"Saterday 09:30", "Monday 07:00"};
        QTest::newRow("disabled day is not missed")
            << QStringList{"!2=07:00"} << Dt(14, "06:55:00.000") << Dt(14, "08:00:00.000")
            << QString() << QStringList{};
        // A jump of the clock looks the same to the rule as sleep, so an alarm that was skipped
        // over by two hours is reported as missed.
        QTest::newRow("clock stepped forward over the alarm")
            << QStringList{"2=07:00"} << Dt(14, "06:59:59.900") << Dt(14, "09:00:00.000")
            << QString() << QStringList{"Monday 07:00"};
    }
    void missedAfterSleep() {
        QFETCH(QStringList, rows);
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, after);
        QFETCH(QString, fired);
        QFETCH(QStringList, missed);
        Schedule s;
        for (const QString& row : rows) {
            const bool enabled = !row.startsWith('!');
            // "!2=07:00" loses its mark and splits into 2, 07 and 00: weekday, hour and minute.
            // toInt() reads base ten by default, so leading zeros do no harm.
            const QStringList parts = row.mid(enabled ? 0 : 1).split(QRegularExpression("[=:]"));
            s.rows[parts[0].toInt()] = {enabled, parts[1].toInt(), parts[2].toInt()};
        }
        AlarmRule rule(At(before));
        const AlarmTick tick = rule.check(At(after), s.Reader());
        QCOMPARE(tick.fired ? MomentText(*tick.fired) : QString(), fired);
        QCOMPARE(Texts(tick.missed), missed);
    }

    // A missed moment is remembered like one that rang. The third call covers 06:00 to 08:00 just
    // as the first did and must still stay silent.
    void missedIsReportedOnce() {
        Schedule s;
        s.rows[2] = {true, 7, 0};
        AlarmRule rule(At(14, 6, 0, 0));
        QCOMPARE(rule.check(At(14, 8, 0, 0), s.Reader()).missed.size(), size_t(1));
        // The clock is set back and runs over the moment again, still too late.
        QVERIFY(rule.check(At(14, 6, 0, 0), s.Reader()).missed.empty());
        QVERIFY(rule.check(At(14, 8, 0, 0), s.Reader()).missed.empty());
    }

    // The dates lie on both sides of 1970 because a count from there turns negative before it, and
    // C++ integer division rounds toward zero. 1969-12-31 06:00 is 18 hours before the epoch:
    // dividing by the length of a day gives day 0 instead of day -1 unless the code rounds down.
    void localDateTimeAtInvertsLocalMs_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::newRow("epoch") << QDateTime(QDate(1970, 1, 1), QTime(0, 0));
        QTest::newRow("new year's eve") << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999));
        QTest::newRow("leap day") << QDateTime(QDate(2028, 2, 29), QTime(12, 30, 5, 7));
        QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(6, 0));
    }
    void localDateTimeAtInvertsLocalMs() {
        QFETCH(QDateTime, when);
        const LocalDateTime expected = At(when);
        const LocalDateTime t = localDateTimeAt(AlarmRule::localMs(expected));
        QCOMPARE(
            QList<int>(
                {t.year, t.month, t.day, t.weekday, t.hour, t.minute, t.second, t.millisecond}),
            QList<int>({expected.year, expected.month, expected.day, expected.weekday,
                        expected.hour, expected.minute, expected.second, expected.millisecond}));
    }

    // A snooze set at 07:00:23 for 9 minutes: the ticks from `tick1` to `tick2`.
    void oneOffMoment_data() {
        QTest::addColumn<QTime>("tick1");
        QTest::addColumn<QTime>("tick2");
        QTest::addColumn<int>("outcome1");
        QTest::addColumn<int>("outcome2");
        // The outcomes travel through the data table as int, which Qt's test columns can hold
        // without registering the enum as a type.
        const int nothing = int(MomentOutcome::Nothing);
        const int fired = int(MomentOutcome::Fired);
        const int missed = int(MomentOutcome::Missed);
        // 07:00:23 plus 9 minutes is 07:09:23, and with the 15 minutes of grace the snooze can
        // still ring up to 07:24:23.000.
        QTest::newRow("reached on time")
            << QTime(7, 9, 22, 900) << QTime(7, 9, 23) << nothing << fired;
        QTest::newRow("fires once") << QTime(7, 9, 23) << QTime(7, 9, 24) << fired << nothing;
        QTest::newRow("asleep within the grace")
            << QTime(7, 5, 0) << QTime(7, 24, 23) << nothing << fired;
        QTest::newRow("asleep past the grace")
            << QTime(7, 5, 0) << QTime(7, 24, 23, 1) << nothing << missed;
        // Both ticks lie before the time at which the snooze was set. A backward step neither
        // fires nor uses up the moment.
        QTest::newRow("clock stepped back before it")
            << QTime(6, 0, 0) << QTime(6, 30, 0) << nothing << nothing;
        QTest::newRow("missed once") << QTime(8, 0, 0) << QTime(8, 0, 1) << missed << nothing;
    }
    void oneOffMoment() {
        QFETCH(QTime, tick1);
        QFETCH(QTime, tick2);
        QFETCH(int, outcome1);
        QFETCH(int, outcome2);
        const LocalDateTime start = At(14, 7, 0, 23);
        // The moment is given in local milliseconds, 9 * 60 * 1000 = 540000 after the start. The
        // second argument is the time from which the first tick counts, like the one a rule is
        // built with.
        OneOffMoment snooze(AlarmRule::localMs(start) + 9 * 60 * 1000, start);
        QCOMPARE(
            int(snooze.tick(At(14, tick1.hour(), tick1.minute(), tick1.second(), tick1.msec()))),
            outcome1);
        QCOMPARE(
            int(snooze.tick(At(14, tick2.hour(), tick2.minute(), tick2.second(), tick2.msec()))),
            outcome2);
    }

    // Having rung at 07:00 must not block 07:01, which is a different moment of the same day. The
    // row is read afresh at the next minute start, so the rule needs no notice of the change; the
    // tick at 07:00:59.900 is still too early.
    void aChangedTimeCountsFromTheNextCheck() {
        Schedule s;
        s.rows[2] = {true, 7, 0};
        AlarmRule rule(At(14, 6, 59, 59, 900));
        QVERIFY(rule.tick(At(14, 7, 0, 0), s.Reader()));
        s.rows[2] = {true, 7, 1};
        QVERIFY(!rule.tick(At(14, 7, 0, 59, 900), s.Reader()));
        QVERIFY(rule.tick(At(14, 7, 1, 0), s.Reader()));
    }
};

// No application object is created; the tests need none because they pass in every time themselves
// instead of waiting for a clock or timer.
QTEST_APPLESS_MAIN(TestAlarmRule)
#include "test_alarm_rule.moc"
