/*
 * Checks how nextLookMoment picks the moment an idle program has to wake for. A table row gives a
 * weekday alarm, a listed alarm, a snooze, a lead and the clock; nextLook turns them into a row
 * callback, an alarm list and an IdleWatch, then compares milliseconds from localMsOf. The table
 * runs in UTC, set before the first test. The last test moves the process to a zone with a skipped
 * hour and has to put UTC back.
 */
#include "core/idle_wake.h"
#include "core/local_moments.h"
#include "core/local_zone.h"

#include <QTest>

// When nobody watches the clock, the program looks at the time only at the
// next ring, a snooze, shortly before either, and at midnight.
class TestIdleWake : public QObject {
    Q_OBJECT
  private slots:
    // UTC has no skipped or doubled hours, so the table's moments don't depend on the zone of the
    // machine.
    void initTestCase() { qputenv("TZ", "UTC"); }

    // Monday's row at `row` ("" for none), a listed once-alarm at `listed`
    // (invalid for none), a snooze, a lead; the clock at `now`.
    void nextLook_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QDateTime>("listed");
        QTest::addColumn<QDateTime>("snooze");
        QTest::addColumn<int>("leadMinutes");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("look");
        QTest::newRow("nothing set: midnight") << "" << QDateTime() << QDateTime() << 3
                                               << Dt(14, "10:00:00.000") << Dt(15, "00:00:00.000");
        QTest::newRow("a row later today, without lead")
            << "11:30" << QDateTime() << QDateTime() << 0 << Dt(14, "10:00:00.000")
            << Dt(14, "11:30:00.000");
        QTest::newRow("the lead before the row")
            << "11:30" << QDateTime() << QDateTime() << 3 << Dt(14, "10:00:00.000")
            << Dt(14, "11:27:00.000");
        // 11:27 has passed at 11:28:10.5, so the lead no longer counts and 11:30 is the earliest
        // moment left.
        QTest::newRow("inside the lead: the row itself")
            << "11:30" << QDateTime() << QDateTime() << 3 << Dt(14, "11:28:10.500")
            << Dt(14, "11:30:00.000");
        // A ring at exactly `now` counts as gone, so the next one is seven days off and midnight
        // comes first.
        QTest::newRow("at the row: midnight, the row is a week on")
            << "11:30" << QDateTime() << QDateTime() << 3 << Dt(14, "11:30:00.000")
            << Dt(15, "00:00:00.000");
        QTest::newRow("a snooze before the row")
            << "11:30" << QDateTime() << Dt(14, "10:09:00.000") << 0 << Dt(14, "10:00:00.000")
            << Dt(14, "10:09:00.000");
        QTest::newRow("a snooze already past counts no more")
            << "11:30" << QDateTime() << Dt(14, "09:59:00.000") << 0 << Dt(14, "10:00:00.000")
            << Dt(14, "11:30:00.000");
        QTest::newRow("a listed once-alarm before the row")
            << "11:30" << Dt(14, "10:45:00.000") << QDateTime() << 0 << Dt(14, "10:00:00.000")
            << Dt(14, "10:45:00.000");
        QTest::newRow("the row tomorrow after midnight: midnight first")
            << "" << Dt(15, "00:30:00.000") << QDateTime() << 0 << Dt(14, "23:59:59.999")
            << Dt(15, "00:00:00.000");
        QTest::newRow("an alarm at midnight, lead before it")
            << "" << Dt(15, "00:00:00.000") << QDateTime() << 3 << Dt(14, "23:00:00.000")
            << Dt(14, "23:57:00.000");
    }
    void nextLook() {
        QFETCH(QString, row);
        QFETCH(QDateTime, listed);
        QFETCH(QDateTime, snooze);
        QFETCH(int, leadMinutes);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, look);
        const QTime rowTime = QTime::fromString(row, "hh:mm");
        // Weekday 2 is Monday. An empty `row` gives an invalid QTime, which leaves the day
        // disabled, so its hour and minute of -1 don't matter.
        const RowReader rows = [&](int weekday) {
            return AlarmRow{weekday == 2 && rowTime.isValid(), rowTime.hour(), rowTime.minute()};
        };
        std::vector<Alarm> alarms;
        if (listed.isValid()) {
            Alarm once;
            once.enabled = true;
            once.hour = listed.time().hour();
            once.minute = listed.time().minute();
            // The date ties the alarm to one day. Seconds of `listed` are dropped, so the table
            // must use whole minutes.
            once.date =
                CalendarDate{listed.date().year(), listed.date().month(), listed.date().day()};
            alarms.push_back(once);
        }
        IdleWatch watch;
        if (snooze.isValid())
            watch.snooze = localMsOf(At(snooze));
        watch.leadMs = leadMinutes * 60 * 1000;
        QCOMPARE(nextLookMoment(rows, alarms, watch, localMsOf(At(now))), localMsOf(At(look)));
    }

    // Where the clock skips an hour, the look comes when the clock shows the
    // alarm: the moment it jumps to.
    void skippedHourLooksAtTheJump() {
        // The C library picks up a changed TZ at tzset, hence the pair of calls here and again
        // below.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        // 2026-03-29, a Sunday: 02:00 becomes 03:00.
        const RowReader rows = [](int weekday) { return AlarmRow{weekday == 1, 2, 30}; };
        LocalDateTime now{2026, 3, 29, 1, 1, 0, 0, 0};
        const std::int64_t look = nextLookMoment(rows, {}, IdleWatch{}, localMsOf(now));
        // UTC comes back before the comparison, because a failing QCOMPARE leaves the function at
        // once and would keep Berlin for later tests.
        qputenv("TZ", "UTC");
        tzset();
        LocalDateTime jump{2026, 3, 29, 1, 3, 0, 0, 0};
        // `look` was found under Berlin time and this value under UTC, so the equality relies on
        // localMsOf giving the same count in both zones.
        QCOMPARE(look, localMsOf(jump));
    }
};

QTEST_APPLESS_MAIN(TestIdleWake)
#include "test_idle_wake.moc"
