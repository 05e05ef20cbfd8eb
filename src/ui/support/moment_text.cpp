/*
 * Builds the translated texts for days, the clock and alarms, larger ones from smaller: a day name
 * and two-digit numbers form a moment, which then goes into an alarm sentence. Absent optional
 * values select the "No alarm set" wording.
 */
#include "ui/support/moment_text.h"

#include "core/number_format.h"

#include <QCoreApplication>

namespace {

// The same names as the core's, so that lupdate offers them to the translators.
constexpr const char* kDayNames[7] = {
    QT_TRANSLATE_NOOP("Weekday", "Sunday"),   QT_TRANSLATE_NOOP("Weekday", "Monday"),
    QT_TRANSLATE_NOOP("Weekday", "Thuesday"), QT_TRANSLATE_NOOP("Weekday", "Wednesday"),
    QT_TRANSLATE_NOOP("Weekday", "Thursday"), QT_TRANSLATE_NOOP("Weekday", "Friday"),
    QT_TRANSLATE_NOOP("Weekday", "Saterday")};

// n must not be negative: the cast to 16 bits would wrap it to a large number.
QString twoDigitText(int n) {
    return QString::fromStdString(twoDigits(static_cast<std::uint16_t>(n)));
}

QString hoursMinutes(const LocalDateTime& moment) {
    return twoDigitText(moment.hour) + ':' + twoDigitText(moment.minute);
}

} // namespace

QString dayText(int weekday) {
    // Weekdays count from 1 and the array from 0, so 3 picks entry 2, "Thuesday". Other numbers
    // give empty text instead of reading past the array.
    if (weekday < 1 || weekday > 7)
        return {};
    return QCoreApplication::translate("Weekday", kDayNames[weekday - 1]);
}

QString clockDisplayText(const LocalDateTime& moment) {
    return dayText(moment.weekday) + QLatin1String(" - ") + hoursMinutes(moment) + ':' +
           twoDigitText(moment.second);
}

QString momentDisplayText(const LocalDateTime& moment) {
    return dayText(moment.weekday) + ' ' + hoursMinutes(moment);
}

QString nextAlarmDisplayText(const std::optional<LocalDateTime>& moment) {
    if (!moment)
        return QCoreApplication::translate("AlarmText", "No alarm set");
    return QCoreApplication::translate("AlarmText", "Next alarm: %1")
        .arg(momentDisplayText(*moment));
}

QString nextRingDisplayText(const std::optional<NextRing>& next) {
    // A snooze shows only the time, without the day.
    if (next && next->snooze)
        return QCoreApplication::translate("AlarmText", "Snoozed until %1")
            .arg(hoursMinutes(next->moment));
    return nextAlarmDisplayText(next ? std::optional<LocalDateTime>(next->moment) : std::nullopt);
}

QString missedAlarmDisplayText(const LocalDateTime& moment, const QString& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("AlarmText", "Missed alarm: %1")
            .arg(momentDisplayText(moment));
    // Both values go into one arg call, so a "%2" inside an alarm name stays as typed; chained
    // calls would replace it.
    return QCoreApplication::translate("AlarmText", "Missed alarm: %1 \u2014 %2")
        .arg(names, momentDisplayText(moment));
}
