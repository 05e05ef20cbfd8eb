#pragma once

#include "core/alarm.h"

#include <QString>

// A calendar date as the user's language writes it: "2027-01-08" in English,
// "08.01.2027" in German, "08/01/2027" in French. The list of alarms and the
// date editor of a once-alarm show dates in this one form.

// The form as a QDate format ("yyyy-MM-dd"), translated.
QString shownDateFormat();

// The date in that form.
QString shownDate(const CalendarDate& date);

// "Mon Wed Fri", "Every day", "Once on 2027-01-08": when an alarm rings, the date as
// the user's language writes it.
QString alarmWhenText(const Alarm& alarm);
