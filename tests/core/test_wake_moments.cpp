/*
 * Checks the path from alarm settings to the instants at which the machine should wake.
 * pendingAlarmMoments turns weekly rows, a snooze and listed alarms into sorted wall-clock
 * moments; epochSecondsOfLocal maps such a moment to UTC seconds; wakeMoments applies that to a
 * list and moves each wake ahead of its alarm. Wall-clock moments are milliseconds without a zone,
 * so only the last two steps depend on TZ, which their tests set before calling.
 */
#include "core/local_moments.h"
#include "core/wake_moments.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

namespace {

// Central European time with its summer time rule, written out so the test
// needs no time zone database: 2026-03-29 02:00 jumps to 03:00, 2026-10-25
// 03:00 falls back to 02:00.
const char* const kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// US Eastern: 2026-03-08 02:00 jumps to 03:00, 2026-11-01 02:00 falls back to 01:00.
const char* const kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// The zone holds for the whole process until the next call. tzset makes the C library take up the
// new TZ value. POSIX strings count offsets westward, so CET-1 lies one hour ahead of UTC.
void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

// Rows "weekday=hh:mm" (1 = Sunday), "!" in front for a disabled day.
AlarmRow rowOf(const QStringList& rows, int weekday) {
    // The first row for the weekday wins. "!5=07:00" loses its mark and splits into 5, 07 and 00.
    // Hours and minutes are passed on unchecked, so 24:00 reaches the code under test as written.
    for (const QString& row : rows) {
        const bool enabled = !row.startsWith('!');
        const QStringList parts = row.mid(enabled ? 0 : 1).split(QRegularExpression("[=:]"));
        if (parts[0].toInt() == weekday)
            return {enabled, parts[1].toInt(), parts[2].toInt()};
    }
    // A weekday without a row gets a default AlarmRow, which the tests expect to yield no alarm.
    return {};
}

// A wall-clock reading held as is: Qt's own local time would move a time
// that the test's zone skips.
QDateTime Wall(QDate date, QTime time) {
    return QDateTime(date, time, Qt::UTC);
}

// Wall-clock milliseconds are the common unit here: pendingAlarmMoments returns them, and
// epochSecondsOfLocal and wakeMoments take them.
std::int64_t localMsOf(const QDateTime& when) {
    return AlarmRule::localMs(At(when));
}

// The texts end in Z, so the result does not depend on the zone set by useTimeZone. It is in
// seconds, unlike localMsOf.
std::int64_t utcSeconds(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODate).toUTC().toSecsSinceEpoch();
}

} // namespace

class TestWakeMoments : public QObject {
    Q_OBJECT
  private slots:
    void pendingMoments_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("snooze"); // invalid: no snooze
        QTest::addColumn<QList<QDateTime>>("moments");
        // The 14th is a Monday, weekday 2. Weekday 4 is then the 16th and weekday 1 the 20th,
        // while the disabled weekday 5 leaves no moment on the 17th.
        QTest::newRow("each enabled day once, earliest first")
            << QStringList{"2=07:00", "4=06:30", "!5=07:00", "1=10:00"} << Dt(14, "06:00:00.000")
            << QDateTime()
            << QList<QDateTime>{Dt(14, "07:00:00.000"), Dt(16, "06:30:00.000"),
                                Dt(20, "10:00:00.000")};
        QTest::newRow("today's passed moment comes a week on")
            << QStringList{"2=07:00"} << Dt(14, "08:00:00.000") << QDateTime()
            << QList<QDateTime>{Dt(21, "07:00:00.000")};
        // Pending means strictly later than now.
        QTest::newRow("a moment equal to now fires now, so it is pending a week on")
            << QStringList{"2=07:00"} << Dt(14, "07:00:00.000") << QDateTime()
            << QList<QDateTime>{Dt(21, "07:00:00.000")};
        QTest::newRow("a snooze is pending beside the rows")
            << QStringList{"3=07:00"} << Dt(14, "07:03:00.000") << Dt(14, "07:09:00.000")
            << QList<QDateTime>{Dt(14, "07:09:00.000"), Dt(15, "07:00:00.000")};
        QTest::newRow("a snooze at a row's moment counts once")
            << QStringList{"3=07:00"} << Dt(14, "07:03:00.000") << Dt(15, "07:00:00.000")
            << QList<QDateTime>{Dt(15, "07:00:00.000")};
        QTest::newRow("a snooze already reached is not pending")
            << QStringList{} << Dt(14, "07:10:00.000") << Dt(14, "07:09:00.000")
            << QList<QDateTime>{};
        // 31 December 2026 is a Thursday (5) and 2 January 2027 a Saturday (7), so the date must
        // carry into the next month and year.
        QTest::newRow("over the year's end")
            << QStringList{"7=08:00", "5=23:59"} << Wall(QDate(2026, 12, 31), QTime(9, 0))
            << QDateTime()
            << QList<QDateTime>{Wall(QDate(2026, 12, 31), QTime(23, 59)),
                                Wall(QDate(2027, 1, 2), QTime(8, 0))};
        // 24:00 must not roll over to Tuesday 00:00, nor 07:60 to 08:00.
        QTest::newRow("a time outside the day is no alarm")
            << QStringList{"2=24:00", "3=07:60"} << Dt(14, "06:00:00.000") << QDateTime()
            << QList<QDateTime>{};
    }
    void pendingMoments() {
        QFETCH(QStringList, rows);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, snooze);
        QFETCH(QList<QDateTime>, moments);
        // An invalid QDateTime in the snooze column becomes an empty optional.
        const std::vector<std::int64_t> pending = pendingAlarmMoments(
            [&](int weekday) { return rowOf(rows, weekday); }, At(now),
            snooze.isValid() ? std::optional<LocalDateTime>(At(snooze)) : std::nullopt);
        QList<std::int64_t> expected;
        for (const QDateTime& moment : moments)
            expected << localMsOf(moment);
        // The lists are compared in order, so a missing sort or a duplicate fails as well as a
        // wrong moment.
        QCOMPARE(QList<std::int64_t>(pending.begin(), pending.end()), expected);
    }

    // Listed alarms are pending at each moment they ring in the coming week,
    // beside the rows; one that is off, or a once-alarm further on, is not.
    void pendingMomentsOfListedAlarms() {
        const auto at = [](int hour, int minute, std::optional<CalendarDate> date) {
            Alarm alarm;
            alarm.hour = hour;
            alarm.minute = minute;
            alarm.date = date;
            return alarm;
        };
        Alarm weekdays = at(6, 15, std::nullopt);
        weekdays.setRepeatsOn(3, true); // Thuesday
        weekdays.setRepeatsOn(5, true); // Thursday
        const Alarm once = at(5, 0, CalendarDate{2026, 12, 19});
        const Alarm later = at(5, 0, CalendarDate{2026, 12, 30});
        // The copy keeps the same days but gets its own hour. Were it wrongly counted, it would
        // add moments at 04:15; at 06:15 it could vanish among equal moments.
        Alarm off = weekdays;
        off.enabled = false;
        off.hour = 4;
        const std::vector<Alarm> listed{weekdays, once, later, off};
        const std::vector<std::int64_t> pending = pendingAlarmMoments(
            [](int weekday) {
                return AlarmRow{weekday == 2, 7, 0};
            },
            At(14, 6, 0, 0), std::nullopt, listed);
        // The row gives Monday the 14th, the repeating alarm the 15th and 17th, and the dated one
        // the 19th. The alarm of the 30th lies beyond the coming week.
        const QList<std::int64_t> expected{
            localMsOf(Dt(14, "07:00:00.000")), localMsOf(Dt(15, "06:15:00.000")),
            localMsOf(Dt(17, "06:15:00.000")), localMsOf(Dt(19, "05:00:00.000"))};
        QCOMPARE(QList<std::int64_t>(pending.begin(), pending.end()), expected);
    }

    void epochOfLocal_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QString>("utc");
        QTest::newRow("winter") << QByteArray(kBerlin) << Wall(QDate(2026, 12, 14), QTime(7, 0))
                                << "2026-12-14T06:00:00Z";
        QTest::newRow("summer") << QByteArray(kBerlin) << Wall(QDate(2026, 7, 1), QTime(7, 0))
                                << "2026-07-01T05:00:00Z";
        // 02:30 does not exist that day. It maps to the jump itself, 01:00 UTC, the same instant
        // as 03:00 in the next row.
        QTest::newRow("skipped hour: the instant the clock jumps")
            << QByteArray(kBerlin) << Wall(QDate(2026, 3, 29), QTime(2, 30))
            << "2026-03-29T01:00:00Z";
        QTest::newRow("first second after the jump")
            << QByteArray(kBerlin) << Wall(QDate(2026, 3, 29), QTime(3, 0))
            << "2026-03-29T01:00:00Z";
        QTest::newRow("last second before the jump")
            << QByteArray(kBerlin) << Wall(QDate(2026, 3, 29), QTime(1, 59, 59))
            << "2026-03-29T00:59:59Z";
        // 02:30 occurs twice, at 00:30 UTC in summer time and at 01:30 UTC in winter time; the
        // earlier one is wanted.
        QTest::newRow("repeated hour: its first occurrence")
            << QByteArray(kBerlin) << Wall(QDate(2026, 10, 25), QTime(2, 30))
            << "2026-10-25T00:30:00Z";
        QTest::newRow("after the repeated hour")
            << QByteArray(kBerlin) << Wall(QDate(2026, 10, 25), QTime(3, 0))
            << "2026-10-25T02:00:00Z";
        // The clock jumps at 07:00 UTC. Applying the winter offset to 02:15 would give 07:15
        // instead.
        QTest::newRow("west of Greenwich, skipped hour")
            << QByteArray(kNewYork) << Wall(QDate(2026, 3, 8), QTime(2, 15))
            << "2026-03-08T07:00:00Z";
        QTest::newRow("west of Greenwich, repeated hour")
            << QByteArray(kNewYork) << Wall(QDate(2026, 11, 1), QTime(1, 30))
            << "2026-11-01T05:30:00Z";
        QTest::newRow("UTC") << QByteArray("UTC0") << Wall(QDate(2026, 12, 14), QTime(7, 0))
                             << "2026-12-14T07:00:00Z";
    }
    void epochOfLocal() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, local);
        QFETCH(QString, utc);
        // The zone must be set before the conversion, since localMsOf carries none.
        useTimeZone(zone.constData());
        QCOMPARE(epochSecondsOfLocal(localMsOf(local)), utcSeconds(utc));
    }

    void wakeMoments_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<QDateTime>>("alarms");
        QTest::addColumn<QStringList>("wakes");
        // 07:00 is 06:00 UTC, less two minutes 05:58. For 00:01 on the 15th the wake falls on the
        // previous day.
        QTest::newRow("two minutes before each")
            << Wall(QDate(2026, 12, 14), QTime(6, 0))
            << QList<QDateTime>{Wall(QDate(2026, 12, 14), QTime(7, 0)),
                                Wall(QDate(2026, 12, 15), QTime(0, 1))}
            << QStringList{"2026-12-14T05:58:00Z", "2026-12-14T22:59:00Z"};
        // Seven o'clock is already summer time, 05:00 UTC. The offset valid at now would put the
        // wake an hour late.
        QTest::newRow("an alarm the morning summer time starts")
            << Wall(QDate(2026, 3, 28), QTime(22, 0))
            << QList<QDateTime>{Wall(QDate(2026, 3, 29), QTime(7, 0))}
            << QStringList{"2026-03-29T04:58:00Z"};
        // The two minutes must come off the UTC instant: 01:00 less two minutes is 00:58. Taken
        // off the local reading they would give 02:28, still in the skipped hour and so again
        // 01:00 UTC.
        QTest::newRow("an alarm in the skipped hour wakes before the jump")
            << Wall(QDate(2026, 3, 28), QTime(22, 0))
            << QList<QDateTime>{Wall(QDate(2026, 3, 29), QTime(2, 30))}
            << QStringList{"2026-03-29T00:58:00Z"};
        QTest::newRow("less than two minutes away: at the alarm itself")
            << Wall(QDate(2026, 12, 14), QTime(6, 59))
            << QList<QDateTime>{Wall(QDate(2026, 12, 14), QTime(7, 0))}
            << QStringList{"2026-12-14T06:00:00Z"};
        // A wake equal to now counts as too late, so the lead is dropped here too; the alarm
        // itself is still ahead.
        QTest::newRow("exactly two minutes away: at the alarm itself")
            << Wall(QDate(2026, 12, 14), QTime(6, 58))
            << QList<QDateTime>{Wall(QDate(2026, 12, 14), QTime(7, 0))}
            << QStringList{"2026-12-14T06:00:00Z"};
    }
    void wakeMoments() {
        QFETCH(QDateTime, now);
        QFETCH(QList<QDateTime>, alarms);
        QFETCH(QStringList, wakes);
        useTimeZone(kBerlin);
        std::vector<std::int64_t> alarmMs;
        for (const QDateTime& alarm : alarms)
            alarmMs.push_back(localMsOf(alarm));
        // The leading :: is needed because the test method of the same name hides the free
        // function.
        const std::vector<std::int64_t> moments = ::wakeMoments(alarmMs, At(now));
        QList<std::int64_t> expected;
        for (const QString& wake : wakes)
            expected << utcSeconds(wake);
        QCOMPARE(QList<std::int64_t>(moments.begin(), moments.end()), expected);
    }
};

QTEST_APPLESS_MAIN(TestWakeMoments)
#include "test_wake_moments.moc"
