/*
 * Turns an alarm's schedule into the words shown for it. alarmWhenText tries the cases in order: a
 * single date, the full week, then the chosen days by name. Dates go through shownDate, whose
 * pattern a translation can change.
 */
#include "texts/date_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace {

// The days as the list shows them, Monday first, with their weekday numbers.
struct ShownDay {
    const char* text;
    int weekday;
};
// Sunday has number 1, so Monday first means 2 to 7 and then 1. The texts are only marked for
// translation here and looked up when used.
constexpr ShownDay kShownDays[] = {{QT_TRANSLATE_NOOP("AlarmListModel", "Mon"), 2},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Tue"), 3},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Wed"), 4},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Thu"), 5},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Fri"), 6},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Sat"), 7},
                                   {QT_TRANSLATE_NOOP("AlarmListModel", "Sun"), 1}};

} // namespace

QString shownDateFormat() {
    return QCoreApplication::translate("DateText", "yyyy-MM-dd");
}

QString shownDate(const CalendarDate& date) {
    // A date that does not exist, such as 30 February, gives an empty string.
    return QDate(date.year, date.month, date.day).toString(shownDateFormat());
}

QString alarmWhenText(const Alarm& alarm) {
    // A date wins over the days, whatever they hold.
    if (alarm.date)
        return QCoreApplication::translate("AlarmListModel", "Once on %1")
            .arg(shownDate(*alarm.date));
    if ((alarm.days & kEveryDay) == kEveryDay)
        return QCoreApplication::translate("AlarmListModel", "Every day");
    QStringList days;
    for (const ShownDay& day : kShownDays)
        if (alarm.repeatsOn(day.weekday))
            days << QCoreApplication::translate("AlarmListModel", day.text);
    // Days 2 and 4 give "Mon Wed", in the table's order.
    return days.isEmpty() ? QCoreApplication::translate("AlarmListModel", "Never") : days.join(' ');
}
