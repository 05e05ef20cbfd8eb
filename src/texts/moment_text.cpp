/*
 * Builds the lines that name a weekday, a time and, for moments further off, a date. Small pieces
 * are joined: dayText and hoursMinutes serve the clock and the moment texts, dayMonthText adds the
 * date, and the alarm lines choose between the dated and the undated form. Words come from the
 * installed translators, month names from a QLocale picked by spokenLanguage(). A text made before
 * a language change therefore keeps the old language until it is built again.
 */
#include "texts/moment_text.h"

#include "core/number_format.h"
#include "texts/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The weekdays as the clock spells them, marked so that lupdate offers them to the translators.
constexpr const char* kDayNames[7] = {
    QT_TRANSLATE_NOOP("Weekday", "Sunday"),   QT_TRANSLATE_NOOP("Weekday", "Monday"),
    QT_TRANSLATE_NOOP("Weekday", "Thuesday"), QT_TRANSLATE_NOOP("Weekday", "Wednesday"),
    QT_TRANSLATE_NOOP("Weekday", "Thursday"), QT_TRANSLATE_NOOP("Weekday", "Friday"),
    QT_TRANSLATE_NOOP("Weekday", "Saterday")};

QString twoDigitText(int n) {
    return QString::fromStdString(twoDigits(static_cast<std::uint16_t>(n)));
}

QString hoursMinutes(const LocalDateTime& moment) {
    return twoDigitText(moment.hour) + ':' + twoDigitText(moment.minute);
}

} // namespace

QString dayText(int weekday) {
    // Weekdays count from 1, so 1 reads kDayNames[0]; a number outside 1 to 7 gives an empty text
    // instead of reading past the table.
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

namespace {

// The day and month as the spoken language's locale writes them, from its long date
// without the weekday and the year: "24 December", "24. Dezember", "24 décembre".
QString dayMonthText(const QDate& date) {
    const QString language = spokenLanguage();
    // With no translation installed the texts are English, and the United Kingdom is named so that
    // the day stands before the month.
    const QLocale locale =
        language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(language);
    // The first branch removes the weekday and the separators after it, the second the year and
    // the separators before it: "dddd, d. MMMM yyyy" becomes "d. MMMM". The day's own "d" stays,
    // because only a run of four matches.
    static const QRegularExpression kWeekdayAndYear(QStringLiteral("d{4}[^dMy]*|[^dMy]*y+"));
    const QString format = locale.dateFormat(QLocale::LongFormat).remove(kWeekdayAndYear).trimmed();
    return locale.toString(date, format);
}

} // namespace

QString datedMomentDisplayText(const LocalDateTime& moment) {
    return dayText(moment.weekday) + ' ' +
           dayMonthText(QDate(moment.year, moment.month, moment.day)) + ' ' + hoursMinutes(moment);
}

QString nextAlarmDisplayText(const std::optional<LocalDateTime>& moment, const LocalDateTime& now) {
    if (!moment)
        return QCoreApplication::translate("AlarmText", "No alarm set");
    // The limit itself already counts as far off: a moment exactly kDatedDaysAhead days ahead is
    // shown with its date.
    return QCoreApplication::translate("AlarmText", "Next alarm: %1")
        .arg(daysAhead(*moment, now) >= kDatedDaysAhead ? datedMomentDisplayText(*moment)
                                                        : momentDisplayText(*moment));
}

QString nextRingDisplayText(const std::optional<NextRing>& next, const LocalDateTime& now) {
    // A snooze is tested first and shows the time alone, without weekday or date.
    if (next && next->snooze)
        return QCoreApplication::translate("AlarmText", "Snoozed until %1")
            .arg(hoursMinutes(next->moment));
    return nextAlarmDisplayText(next ? std::optional<LocalDateTime>(next->moment) : std::nullopt,
                                now);
}

QString ringingMomentDisplayText(const LocalDateTime& moment,
                                 const std::vector<RingingAlarm>& alarms) {
    if (alarms.empty())
        return momentDisplayText(moment);
    // Both values go into one arg call, so a "%2" inside an alarm's name stays as it is and is not
    // taken for the place of the moment.
    return QCoreApplication::translate("AlarmText", "%1 \u2014 %2")
        .arg(QString::fromStdString(ringingAlarmsText(alarms, moment)), momentDisplayText(moment));
}

QString missedAlarmDisplayText(const LocalDateTime& moment, const QString& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("AlarmText", "Missed alarm: %1")
            .arg(momentDisplayText(moment));
    return QCoreApplication::translate("AlarmText", "Missed alarm: %1 \u2014 %2")
        .arg(names, momentDisplayText(moment));
}
