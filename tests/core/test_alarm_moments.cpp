/*
 * Checks when alarms are due: the next moment, the moments in a span, and the ringing itself as a
 * clock ticks past them. Weekday rows and listed alarms are written as short strings, which the
 * helpers parse into the core's types; results are turned back into dates and texts such as "row
 * 3, alarm 0" for comparison. The tests run in UTC, set once at the start, except the
 * daylight-saving ones, which switch the zone for their own duration.
 */
#include "core/alarm_moments.h"
#include "core/alarm_rule.h"
#include "core/local_moments.h"
#include "core/next_alarm.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace {

// "hh:mm Mon Wed" repeats on those days, "hh:mm yyyy-mm-dd" rings once;
// "!" in front for a disabled alarm.
Alarm alarmFrom(const QString& spec) {
    Alarm a;
    // "!06:00 Tue" gives a disabled alarm, and the mark is cut off before the rest is split:
    // 06:00, repeating on weekday 3.
    a.enabled = !spec.startsWith('!');
    const QStringList parts = spec.mid(a.enabled ? 0 : 1).split(' ');
    const QTime time = QTime::fromString(parts[0], "hh:mm");
    a.hour = time.hour();
    a.minute = time.minute();
    static const QStringList kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // With nothing after the time the alarm has neither a date nor a repeat day, which one row
    // below uses for an alarm that does not ring.
    for (const QString& part : parts.mid(1)) {
        // Two hyphens mark a date. Its numbers go in unchecked, so a spec can carry 2027-02-29,
        // which QDate would refuse. Anything else is a day name, whose position from 0 becomes a
        // weekday from 1: "Mon" is at 1 and gives 2.
        if (const QStringList ymd = part.split('-'); ymd.size() == 3)
            a.date = CalendarDate{ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt()};
        else
            a.setRepeatsOn(int(kDays.indexOf(part)) + 1, true);
    }
    return a;
}

// Rows "weekday=hh:mm" (1 = Sunday).
struct Rows {
    // Eight places let the weekday, 1 to 7, be the index directly; place 0 is unused.
    AlarmRow rows[8]{};
    explicit Rows(const QStringList& specs) {
        for (const QString& row : specs) {
            // "3=07:00" splits into 3, 07 and 00, and switches on Tuesday's row at 7:00.
            const QStringList parts = row.split(QRegularExpression("[=:]"));
            rows[parts[0].toInt()] = {true, parts[1].toInt(), parts[2].toInt()};
        }
    }
    RowReader reader() const {
        // The reader keeps a pointer to this table, so the table must outlive it; the tests hold
        // it in a local variable for that reason.
        return [this](int weekday) { return rows[weekday]; };
    }
};

// The order is kept, because an alarm's position in this list is the number refsText() prints for
// it.
std::vector<Alarm> alarmsFrom(const QStringList& specs) {
    std::vector<Alarm> alarms;
    for (const QString& spec : specs)
        alarms.push_back(alarmFrom(spec));
    return alarms;
}

// "row 2" for Monday's row, "alarm 0" for the first listed alarm.
QString refsText(const std::vector<AlarmRef>& refs) {
    // The refs are not sorted here, so a comparison also checks the order in which the core lists
    // them.
    QStringList texts;
    for (const AlarmRef& r : refs)
        texts << QString(r.kind == AlarmRef::Kind::WeekdayRow ? "row %1" : "alarm %1").arg(r.index);
    return texts.join(", ");
}

// Goes through the calendar fields, so that the result compares equal to a Dt() with the same
// fields. Milliseconds are dropped.
QDateTime shown(std::int64_t localMs) {
    const LocalDateTime t = localDateTimeAt(localMs);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

} // namespace

class TestAlarmMoments : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // UTC has no skipped or repeated hours, so the expected dates hold whatever the machine's
        // zone. ZoneScope puts this value back after a daylight-saving test.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    void nextDue_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("alarms");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("ringsAt"); // invalid: none
        QTest::addColumn<QString>("whose");
        // An invalid date is also what nextDue() makes of an empty result, so the two compare
        // equal.
        const QDateTime none;
        // 2026-12-14 is a Monday.
        QTest::newRow("week wrap: Saturday evening to Monday")
            << QStringList{} << QStringList{"06:30 Mon Wed"} << Dt(19, "20:00:00.000")
            << Dt(21, "06:30:00.000") << "alarm 0";
        // Row 3 is Tuesday the 15th at 07:00, so the alarm on the 14th comes first.
        QTest::newRow("once today, still ahead")
            << QStringList{"3=07:00"} << QStringList{"04:30 2026-12-14"} << Dt(14, "04:00:00.000")
            << Dt(14, "04:30:00.000") << "alarm 0";
        QTest::newRow("once tomorrow")
            << QStringList{} << QStringList{"04:30 2026-12-15"} << Dt(14, "05:00:00.000")
            << Dt(15, "04:30:00.000") << "alarm 0";
        // Now is the very minute of the alarm: a moment equal to now counts as past.
        QTest::newRow("once in the past rings no more")
            << QStringList{} << QStringList{"04:30 2026-12-14"} << Dt(14, "04:30:00.000") << none
            << "";
        // The alarm is 53 days ahead, so a search through the coming week alone would not find it.
        QTest::newRow("once weeks ahead")
            << QStringList{} << QStringList{"04:30 2027-02-05"} << Dt(14, "05:00:00.000")
            << QDateTime(QDate(2027, 2, 5), QTime(4, 30)) << "alarm 0";
        // Row 4 is Wednesday the 16th, well before the date in February.
        QTest::newRow("once, but a row comes first")
            << QStringList{"4=07:00"} << QStringList{"04:30 2027-02-05"} << Dt(14, "05:00:00.000")
            << Dt(16, "07:00:00.000") << "row 4";
        // The 15th is a Tuesday, so the repeating and the dated alarm meet. The disabled one
        // between them still counts in the numbering, which makes the last one alarm 2.
        QTest::newRow("two alarms at the same minute")
            << QStringList{} << QStringList{"07:00 Tue", "!06:00 Tue", "07:00 2026-12-15"}
            << Dt(14, "08:00:00.000") << Dt(15, "07:00:00.000") << "alarm 0, alarm 2";
        QTest::newRow("a row and a listed alarm at the same minute: the row first")
            << QStringList{"3=07:00"} << QStringList{"07:00 Tue Wed"} << Dt(14, "08:00:00.000")
            << Dt(15, "07:00:00.000") << "row 3, alarm 0";
        QTest::newRow("disabled alarms do not ring")
            << QStringList{} << QStringList{"!07:00 Tue", "!07:00 2026-12-15"}
            << Dt(14, "08:00:00.000") << none << "";
        QTest::newRow("repeating on no day never rings")
            << QStringList{} << QStringList{"07:00"} << Dt(14, "08:00:00.000") << none << "";
        QTest::newRow("February 29th, once")
            << QStringList{} << QStringList{"09:00 2028-02-29"}
            << QDateTime(QDate(2028, 2, 28), QTime(10, 0))
            << QDateTime(QDate(2028, 2, 29), QTime(9, 0)) << "alarm 0";
        // 2027 is no leap year; the date must not roll over to March 1st.
        QTest::newRow("a date no calendar has never rings")
            << QStringList{} << QStringList{"09:00 2027-02-29"} << Dt(14, "08:00:00.000") << none
            << "";
        QTest::newRow("February 29th is a Tuesday in 2028")
            << QStringList{} << QStringList{"09:00 Tue"}
            << QDateTime(QDate(2028, 2, 28), QTime(10, 0))
            << QDateTime(QDate(2028, 2, 29), QTime(9, 0)) << "alarm 0";
    }
    void nextDue() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, alarms);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, ringsAt);
        QFETCH(QString, whose);
        const Rows table(rows);
        const std::vector<Alarm> list = alarmsFrom(alarms);
        const std::optional<DueMoment> next =
            nextDueMoment(table.reader(), list, localMsOf(At(now)));
        // No next moment becomes an invalid date here and an empty text below, as the rows expect.
        QCOMPARE(next ? shown(next->ringsAt) : QDateTime(), ringsAt);
        QCOMPARE(next ? refsText(next->alarms) : QString(), whose);
        // "Next alarm:" names the same moment.
        const std::optional<LocalDateTime> text = nextAlarm(table.reader(), At(now), list);
        QCOMPARE(text ? shown(localMsOf(*text)) : QDateTime(), ringsAt);
    }

    void dueBetween_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("alarms");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QStringList>("due"); // "dd hh:mm: whose"
        // The span starts on Sunday the 13th at 23:00, after that day's 22:00 alarm, so only the
        // one on the 20th counts. On Friday the 18th row 6 and alarm 0 share 06:30 and come as a
        // single moment.
        QTest::newRow("a week of rows and alarms, in order")
            << QStringList{"2=07:00", "6=06:30"}
            << QStringList{"06:30 Mon Wed Fri", "04:30 2026-12-18", "22:00 Sun"}
            << Dt(13, "23:00:00.000") << Dt(20, "23:00:00.000")
            << QStringList{"14 06:30: alarm 0", "14 07:00: row 2",          "16 06:30: alarm 0",
                           "18 04:30: alarm 1", "18 06:30: row 6, alarm 0", "20 22:00: alarm 2"};
        QTest::newRow("from is out, to is in")
            << QStringList{} << QStringList{"07:00 Mon", "07:01 Mon"} << Dt(14, "07:00:00.000")
            << Dt(14, "07:01:00.000") << QStringList{"14 07:01: alarm 1"};
        // Saturday is weekday 7 and Sunday 1, so the span crosses the wrap of the numbering;
        // midnight is its end and still counts.
        QTest::newRow("over the week's end")
            << QStringList{"1=00:00"} << QStringList{"23:59 Sat"} << Dt(19, "23:00:00.000")
            << Dt(20, "00:00:00.000") << QStringList{"19 23:59: alarm 0", "20 00:00: row 1"};
    }
    void dueBetween() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, alarms);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QStringList, due);
        const Rows table(rows);
        QStringList found;
        for (const DueMoment& m :
             dueMoments(table.reader(), alarmsFrom(alarms), localMsOf(At(from)), localMsOf(At(to))))
            found << shown(m.ringsAt).toString("dd hh:mm: ") + refsText(m.alarms);
        QCOMPARE(found, due);
    }

    // Europe/Berlin skips 02:00..03:00 on 2026-03-29 and has 02:00..03:00
    // twice on 2026-10-25; the clock's ticks go as a wall clock shows them.
    void daylightSaving_data() {
        QTest::addColumn<QDate>("night");
        QTest::addColumn<QStringList>("ticks"); // "hh:mm:ss.zzz" on that night
        QTest::addColumn<QStringList>("fired"); // the tick that fired, each time
        QTest::newRow("no 02:30: rings when the clock jumps to 03:00")
            << QDate(2026, 3, 29)
            << QStringList{"01:59:59.000", "01:59:59.900", "03:00:00.000", "03:00:00.100",
                           "03:30:00.000"}
            << QStringList{"03:00:00.000"};
        // The skipped 02:30 is due at the jump to 03:00, so the tick at 03:10 is ten minutes late
        // and still rings; the one at 03:11 must not ring again.
        QTest::newRow("no 02:30, asleep over the jump: rings within the grace")
            << QDate(2026, 3, 29) << QStringList{"01:50:00.000", "03:10:00.000", "03:11:00.000"}
            << QStringList{"03:10:00.000"};
        // After 02:59:59.900 the clock shows 02:00 again, and the second pass over 02:30 must stay
        // silent.
        QTest::newRow("two 02:30s: rings at the first only")
            << QDate(2026, 10, 25)
            << QStringList{"02:29:59.900", "02:30:00.000", "02:59:59.900", "02:00:00.000",
                           "02:29:59.900", "02:30:00.000", "02:31:00.000", "03:30:00.000"}
            << QStringList{"02:30:00.000"};
    }
    void daylightSaving() {
        QFETCH(QDate, night);
        QFETCH(QStringList, ticks);
        QFETCH(QStringList, fired);
        // Set before any tick is built, because QDateTime resolves its fields in the current zone.
        const ZoneScope zone("Europe/Berlin");
        const Rows rows({"1=02:30"}); // both nights are Sundays
        const std::vector<Alarm> list = {alarmFrom("02:30 Sun")};
        const auto at = [&](const QString& time) {
            return At(QDateTime(night, QTime::fromString(time, "hh:mm:ss.zzz")));
        };
        // The first tick is only the rule's starting point; the checks begin with the second.
        AlarmRule rule(at(ticks.front()));
        QStringList firedAt;
        for (const QString& tick : ticks.mid(1)) {
            const AlarmTick result = rule.check(at(tick), rows.reader(), [&] { return list; });
            QVERIFY(result.missed.empty());
            if (result.fired) {
                firedAt << tick;
                // The row and the listed alarm are set to the same minute, so they ring together
                // as one.
                QCOMPARE(refsText(result.firedBy), QString("row 1, alarm 0"));
                // The rule reports the time the alarm was set to, even when the tick that fired
                // was 03:00 or 03:10.
                QCOMPARE(MomentText(*result.fired), QString("Sunday 02:30"));
            }
        }
        QCOMPARE(firedAt, fired);
    }

    void skippedTimeIsShownAtTheJump() {
        const ZoneScope zone("Europe/Berlin");
        // From the fields as written: QDateTime would move a time in the gap itself, and
        // Qt versions differ in where to.
        const auto ms = [](int month, int day, int h, int m) {
            return localMsOf(LocalDateTime{2026, month, day, 1, h, m, 0, 0});
        };
        // Times from 02:00 up to 03:00 do not exist that night and are shown at 03:00. The minutes
        // on either side stay as they are, and so does October's 02:30, which exists twice.
        QCOMPARE(shownLocalMs(ms(3, 29, 2, 30)), ms(3, 29, 3, 0));
        QCOMPARE(shownLocalMs(ms(3, 29, 2, 0)), ms(3, 29, 3, 0));
        QCOMPARE(shownLocalMs(ms(3, 29, 1, 59)), ms(3, 29, 1, 59));
        QCOMPARE(shownLocalMs(ms(3, 29, 3, 0)), ms(3, 29, 3, 0));
        QCOMPARE(shownLocalMs(ms(10, 25, 2, 30)), ms(10, 25, 2, 30));
    }

    // Two listed alarms and a weekday row through a week of ticks every 20
    // seconds, with the clock stepped back an hour after Monday's alarms and a
    // suspend from Wednesday 06:00 to 07:00, past the grace of 06:30.
    void eachRingsOnceThroughAWeek() {
        const Rows rows({"2=07:00", "4=06:45"});
        const std::vector<Alarm> list = {alarmFrom("06:30 Mon Wed Fri"),
                                         alarmFrom("04:30 2026-12-18")};
        std::int64_t now = localMsOf(At(13, 12, 0, 0));
        const std::int64_t end = localMsOf(At(20, 12, 0, 0));
        AlarmRule rule(localDateTimeAt(now));
        QStringList fired;
        QStringList missed;
        bool steppedBack = false;
        while (now < end) {
            // Starting on a full minute, steps of 20 seconds land exactly on the times compared
            // below.
            now += 20 * 1000;
            // At 07:30 the clock goes back to 06:30, so Monday's 06:30 and 07:00 come round a
            // second time and must not ring again. Without the flag the step would repeat at each
            // 07:30 and the loop would not end.
            if (!steppedBack && now >= localMsOf(At(14, 7, 30, 0))) {
                steppedBack = true;
                now -= 60 * 60 * 1000;
            }
            // The last tick before the suspend is 05:59:40 and the next one 07:00. By then 06:30
            // is 30 minutes late and counts as missed, while 06:45 is 15 minutes late and still
            // rings.
            if (now == localMsOf(At(16, 6, 0, 0)))
                now = localMsOf(At(16, 7, 0, 0));
            const AlarmTick tick =
                rule.check(localDateTimeAt(now), rows.reader(), [&] { return list; });
            // One tick can both ring and report misses, as the one after the suspend does, so the
            // two are collected separately.
            if (tick.fired)
                fired << shown(localMsOf(*tick.fired)).toString("dd hh:mm ") +
                             refsText(tick.firedBy);
            // missed and missedBy run in parallel: the same index gives a moment and the alarms it
            // belonged to.
            for (std::size_t i = 0; i < tick.missed.size(); ++i)
                missed << shown(localMsOf(tick.missed[i])).toString("dd hh:mm ") +
                              refsText(tick.missedBy[i]);
        }
        // Both of Monday's alarms appear once in spite of the repeated hour, and the dated alarm
        // rings on Friday the 18th ahead of that day's repeating one.
        QCOMPARE(fired, QStringList({"14 06:30 alarm 0", "14 07:00 row 2", "16 06:45 row 4",
                                     "18 04:30 alarm 1", "18 06:30 alarm 0"}));
        QCOMPARE(missed, QStringList({"16 06:30 alarm 0"}));
    }
};

// No application object is created; the tests call the core directly and need no event loop.
QTEST_APPLESS_MAIN(TestAlarmMoments)
#include "test_alarm_moments.moc"
