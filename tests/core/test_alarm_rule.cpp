#include "core/alarm_rule.h"

#include <QTest>

namespace {

// 2026-12-14 is a Monday (weekday 2).
LocalDateTime At(int day, int h, int m, int s, int ms = 0) {
    LocalDateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = day;
    t.weekday = (day - 14 + 1) % 7 + 1; // 13 Sunday, 14 Monday, ...
    t.hour = h;
    t.minute = m;
    t.second = s;
    t.millisecond = ms;
    return t;
}

struct Schedule {
    AlarmRow rows[8]{};
    int reads = 0;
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
        for (int ms = 0; ms < 1000; ms += 100)
            fired += rule.Tick(At(14, 12, 0, 0, ms), s.Reader());
        QCOMPARE(fired, 1);
        QVERIFY(!rule.Tick(At(14, 12, 0, 1, 0), s.Reader()));
    }

    void tickWithoutMinuteStartReadsNothing() {
        Schedule s;
        s.rows[2] = {true, 12, 0};
        AlarmRule rule(At(14, 12, 0, 29, 900));
        QVERIFY(!rule.Tick(At(14, 12, 0, 30, 0), s.Reader()));
        QCOMPARE(s.reads, 0);
        QVERIFY(!rule.Tick(At(14, 12, 0, 59, 900), s.Reader()));
        QCOMPARE(s.reads, 0);
        rule.Tick(At(14, 12, 1, 0, 0), s.Reader());
        QCOMPARE(s.reads, 1);
    }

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
        s.rows[2] = {enabled, row / 100, row % 100};
        AlarmRule rule(At(14, before.hour(), before.minute(), before.second(), before.msec()));
        QCOMPARE(rule.Tick(At(14, after.hour(), after.minute(), after.second(), after.msec()),
                           s.Reader()),
                 fires);
    }

    void clockSteppingBackDoesNotFireAgain() {
        Schedule s;
        s.rows[2] = {true, 2, 30};
        AlarmRule rule(At(14, 2, 29, 59, 900));
        QVERIFY(rule.Tick(At(14, 2, 30, 0), s.Reader()));
        QVERIFY(!rule.Tick(At(14, 3, 0, 0), s.Reader()));
        // Daylight saving ends: 03:00 becomes 02:00 and 02:30 passes again.
        QVERIFY(!rule.Tick(At(14, 2, 0, 0), s.Reader()));
        QVERIFY(!rule.Tick(At(14, 2, 29, 59, 900), s.Reader()));
        QVERIFY(!rule.Tick(At(14, 2, 30, 0), s.Reader()));
        // The same time on the next day is a new moment.
        s.rows[3] = {true, 2, 30};
        QVERIFY(!rule.Tick(At(15, 2, 29, 59, 900), s.Reader()));
        QVERIFY(rule.Tick(At(15, 2, 30, 0), s.Reader()));
    }

    void midnightPicksTheNewDaysRow() {
        Schedule s;
        s.rows[2] = {true, 0, 0}; // Monday 00:00 is already past on Monday night
        s.rows[3] = {true, 0, 0}; // Tuesday 00:00
        AlarmRule rule(At(14, 23, 59, 59, 900));
        int weekdayRead = 0;
        QVERIFY(rule.Tick(At(15, 0, 0, 0), [&](int weekday) {
            weekdayRead = weekday;
            return s.rows[weekday];
        }));
        QCOMPARE(weekdayRead, 3);
    }

    void longSuspendDoesNotReplayPastDays() {
        Schedule s;
        for (auto& r : s.rows)
            r = {true, 7, 0};
        AlarmRule rule(At(14, 6, 0, 0));
        // Suspended from Monday 06:00 to Wednesday 07:05: only Wednesday's alarm fires.
        QVERIFY(rule.Tick(At(16, 7, 5, 0), s.Reader()));
        QVERIFY(!rule.Tick(At(16, 7, 5, 0, 100), s.Reader()));
        // Woken on Thursday at 07:20: too late for Thursday's alarm.
        QVERIFY(!rule.Tick(At(17, 7, 20, 0), s.Reader()));
    }

    void aChangedTimeCountsFromTheNextCheck() {
        Schedule s;
        s.rows[2] = {true, 7, 0};
        AlarmRule rule(At(14, 6, 59, 59, 900));
        QVERIFY(rule.Tick(At(14, 7, 0, 0), s.Reader()));
        s.rows[2] = {true, 7, 1};
        QVERIFY(!rule.Tick(At(14, 7, 0, 59, 900), s.Reader()));
        QVERIFY(rule.Tick(At(14, 7, 1, 0), s.Reader()));
    }
};

QTEST_APPLESS_MAIN(TestAlarmRule)
#include "test_alarm_rule.moc"
