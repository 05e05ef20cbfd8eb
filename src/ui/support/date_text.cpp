/*
 * Writes a calendar date by a pattern translators can replace; an invalid date gives empty text.
 */
#include "ui/support/date_text.h"

#include <QCoreApplication>
#include <QDate>

QString shownDateFormat() {
    return QCoreApplication::translate("DateText", "yyyy-MM-dd");
}

QString shownDate(const CalendarDate& date) {
    return QDate(date.year, date.month, date.day).toString(shownDateFormat());
}
