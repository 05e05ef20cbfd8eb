/*
 * Checks which alarm or snooze comes next from a given moment. The tables describe weekday rows as
 * short texts; the tests turn them into a callback from weekday to AlarmRow and pass the clock in
 * as a LocalDateTime, so the real time plays no part. nextAlarm covers the rows alone, nextRing
 * adds a snooze and then listed alarms, and rowMoment places a single row in the coming week.
 * Results are mostly compared as text, with dates where the weekday alone can't tell one week from
 * the next.
 */
#include "core/local_moments.h"
#include "core/next_alarm.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

namespace {

// "alarm Monday 07:05", "snooze until 07:09" or "none": what rings next.
QString RingText(const std::optional<NextRing>& next) {
    if (!next)
        return "none";
    // MomentText starts with the weekday; section(' ', 1) cuts it off for a snooze, so "Monday
    // 07:09" becomes "07:09".
    return next->snooze ? "snooze until " + MomentText(next->moment).section(' ', 1)
                        : "alarm " + MomentText(next->moment);
}

} // namespace

class TestNextAlarm : public QObject {
    Q_OBJECT
  private slots:
    // Rows: "weekday=hh:mm" each (1 = Sunday), "!" in front for a disabled day.
    void nextAlarm_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("later today") << QStringList{"2=07:00", "3=06:00"} << Dt(14, "06:00:00.000")
                                     << "alarm Monday 07:00" << QDate(2026, 12, 14);
        QTest::newRow("today's time already passed")
            << QStringList{"2=07:00", "4=06:30"} << Dt(14, "08:00:00.000")
            << "alarm Wednesday 06:30" << QDate(2026, 12, 16);
        QTest::newRow("week wrap") << QStringList{"2=07:05"} << Dt(19, "20:00:00.000")
                                   << "alarm Monday 07:05" << QDate(2026, 12, 21);
        // At 08:00 today's 07:00 is gone and no other day is set, so the search must come round to
        // the same weekday: 14 + 7 = 21.
        QTest::newRow("only today, passed: a week on")
            << QStringList{"2=07:00"} << Dt(14, "08:00:00.000") << "alarm Monday 07:00"
            << QDate(2026, 12, 21);
        // Sunday is weekday 1 and today is 2, so the difference of -1 has to wrap to six days: 14
        // + 6 = 20.
        QTest::newRow("yesterday's weekday: six days on")
            << QStringList{"1=07:00"} << Dt(14, "08:00:00.000") << "alarm Sunday 07:00"
            << QDate(2026, 12, 20);
        QTest::newRow("five days on") << QStringList{"7=07:00"} << Dt(14, "23:59:00.000")
                                      << "alarm Saterday 07:00" << QDate(2026, 12, 19);
        // The search wants a moment strictly after `now`; otherwise an alarm that is just ringing
        // would be announced as the next one.
        QTest::newRow("exactly now fires now, so the next is later")
            << QStringList{"2=07:00", "3=07:00"} << Dt(14, "07:00:00.000") << "alarm Thuesday 07:00"
            << QDate(2026, 12, 15);
        QTest::newRow("a millisecond before")
            << QStringList{"2=07:00", "3=07:00"} << Dt(14, "06:59:59.999") << "alarm Monday 07:00"
            << QDate(2026, 12, 14);
        QTest::newRow("disabled days are skipped")
            << QStringList{"!2=07:00", "!3=07:00", "6=09:15"} << Dt(14, "06:00:00.000")
            << "alarm Friday 09:15" << QDate(2026, 12, 18);
        QTest::newRow("midnight of the next day")
            << QStringList{"1=00:00"} << Dt(19, "23:59:30.000") << "alarm Sunday 00:00"
            << QDate(2026, 12, 20);
        // The 31st is a Thursday, so Saturday lies two days on, and month and year must both roll
        // over.
        QTest::newRow("over the year's end")
            << QStringList{"7=08:00"} << QDateTime(QDate(2026, 12, 31), QTime(9, 0))
            << "alarm Saterday 08:00" << QDate(2027, 1, 2);
        // With no enabled day the search has to end with no result, which the test turns into
        // "none" and an invalid date.
        QTest::newRow("every day disabled")
            << QStringList{"!1=07:00", "!2=07:00", "!3=07:00", "!4=07:00",
                           "!5=07:00", "!6=07:00", "!7=07:00"}
            << Dt(14, "06:00:00.000") << "none" << QDate();
    }
    void nextAlarm() {
        QFETCH(QStringList, rows);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        // Weekdays run from 1 to 7, so index 0 stays unused. Days that `rows` doesn't name keep
        // the empty row and must count as disabled.
        AlarmRow table[8]{};
        for (const QString& row : rows) {
            const bool enabled = !row.startsWith('!');
            // "!2=07:00" loses its mark and splits at "=" and ":" into "2", "07" and "00":
            // weekday, hour and minute.
            const QStringList parts = row.mid(enabled ? 0 : 1).split(QRegularExpression("[=:]"));
            table[parts[0].toInt()] = {enabled, parts[1].toInt(), parts[2].toInt()};
        }
        // The leading :: is needed because the test slot has the same name and would hide the
        // function under test.
        const std::optional<LocalDateTime> next =
            ::nextAlarm([&](int weekday) { return table[weekday]; }, At(now));
        QCOMPARE(next ? "alarm " + MomentText(*next) : QString("none"), text);
        // The text is the same for this Monday and the next; the date tells them apart.
        QCOMPARE(next ? QDate(next->year, next->month, next->day) : QDate(), date);
    }

    // Monday's alarm at `alarm` ("" for none), a snooze at `snooze` ("" for
    // none), the clock at Monday 07:00:30.
    void nextRing_data() {
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<QDateTime>("snooze");
        QTest::addColumn<QString>("text");
        QTest::newRow("snooze before the next alarm")
            << "08:00" << Dt(14, "07:09:30.000") << "snooze until 07:09";
        QTest::newRow("an alarm before the snooze")
            << "07:05" << Dt(14, "07:09:30.000") << "alarm Monday 07:05";
        // On a tie the alarm wins over the snooze.
        QTest::newRow("same moment: the day's alarm")
            << "07:10" << Dt(14, "07:10:00.000") << "alarm Monday 07:10";
        QTest::newRow("snooze, no alarm set")
            << "" << Dt(14, "07:09:30.000") << "snooze until 07:09";
        // At 07:00:30 Monday's 07:00 has just passed and is a week away, so the snooze on Tuesday
        // at 00:05 is nearer.
        QTest::newRow("snooze past midnight, alarm next week")
            << "07:00" << Dt(15, "00:05:00.000") << "snooze until 00:05";
        QTest::newRow("no snooze") << "08:00" << QDateTime() << "alarm Monday 08:00";
        QTest::newRow("nothing") << "" << QDateTime() << "none";
    }
    void nextRing() {
        QFETCH(QString, alarm);
        QFETCH(QDateTime, snooze);
        QFETCH(QString, text);
        const QTime at = QTime::fromString(alarm, "hh:mm");
        const auto rows = [&](int weekday) {
            return AlarmRow{weekday == 2 && at.isValid(), at.hour(), at.minute()};
        };
        // An invalid QDateTime in the table stands for no snooze and becomes an empty optional.
        const std::optional<LocalDateTime> snoozeAt =
            snooze.isValid() ? std::optional<LocalDateTime>(At(snooze)) : std::nullopt;
        const LocalDateTime now = At(14, 7, 0, 30);
        QCOMPARE(RingText(::nextRing(rows, snoozeAt, now)), text);
    }

    // A listed alarm counts beside the rows and the snooze; the clock at
    // Monday 07:00:30, a snooze at 07:09 and Monday's row at 08:00.
    void nextRingWithListedAlarms_data() {
        QTest::addColumn<QString>("alarm"); // Monday's listed alarm, "" for none
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("text");
        QTest::newRow("listed before the snooze") << "07:05" << true << "alarm Monday 07:05";
        QTest::newRow("listed after the snooze") << "07:30" << true << "snooze until 07:09";
        // The alarm at 07:05 would come first, but it is switched off and must not hold back the
        // snooze at 07:09.
        QTest::newRow("listed but off") << "07:05" << false << "snooze until 07:09";
        QTest::newRow("none listed") << "" << true << "snooze until 07:09";
    }
    void nextRingWithListedAlarms() {
        QFETCH(QString, alarm);
        QFETCH(bool, enabled);
        QFETCH(QString, text);
        // Monday's row at 08:00 is later than the snooze, so it can't be the answer in this table;
        // it shows that a later row doesn't push out an earlier ring.
        const auto rows = [](int weekday) { return AlarmRow{weekday == 2, 8, 0}; };
        std::vector<Alarm> listed;
        if (const QTime at = QTime::fromString(alarm, "hh:mm"); at.isValid()) {
            Alarm a;
            a.enabled = enabled;
            a.hour = at.hour();
            a.minute = at.minute();
            // Makes the alarm repeat on Mondays, weekday 2, in place of a fixed date.
            a.setRepeatsOn(2, true);
            listed.push_back(a);
        }
        const std::optional<LocalDateTime> snooze = At(14, 7, 9, 30);
        const LocalDateTime now = At(14, 7, 0, 30);
        QCOMPARE(RingText(::nextRing(rows, snooze, now, listed)), text);
    }

    // The clock at Monday 2026-12-14 09:00: a row's moment falls in the week
    // from today, at its own time, whether that has passed or not.
    void rowMoment_data() {
        QTest::addColumn<int>("weekday");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("today, later") << 2 << "10:15" << Dt(14, "10:15:00.000");
        // The moment stays on today's date though 07:05 is behind the clock at 09:00; nextAlarm
        // would go a week on.
        QTest::newRow("today, passed") << 2 << "07:05" << Dt(14, "07:05:00.000");
        QTest::newRow("tomorrow") << 3 << "06:30" << Dt(15, "06:30:00.000");
        QTest::newRow("the day before: six days on") << 1 << "00:00" << Dt(20, "00:00:00.000");
        QTest::newRow("Saturday") << 7 << "23:59" << Dt(19, "23:59:00.000");
    }
    void rowMoment() {
        QFETCH(int, weekday);
        QFETCH(QString, time);
        QFETCH(QDateTime, moment);
        const QTime at = QTime::fromString(time, "hh:mm");
        // The row is passed in as disabled: its moment must be found whether the day is switched
        // on or not.
        const LocalDateTime m =
            ::rowMoment(weekday, {false, at.hour(), at.minute()}, At(14, 9, 0, 0));
        QCOMPARE(QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second)),
                 moment);
        // The weekday is a field of its own beside the date, so it is checked separately.
        QCOMPARE(m.weekday, weekday);
    }
};

QTEST_APPLESS_MAIN(TestNextAlarm)
#include "test_next_alarm.moc"
