#pragma once

#include "core/alarm_text.h"
#include "core/local_time.h"
#include "core/next_alarm.h"

#include <QString>
#include <optional>
#include <vector>

// The texts that name a day and a moment to the user, in the user's language. In English
// the weekday is spelled as the clock spells it ("Thuesday", "Saterday"); translations give
// the language's own day names. Hours and minutes are
// written in the 24-hour form with colons, as English, German and French clocks here do;
// dates as the spoken language's locale writes them.

// 1 = "Sunday" .. 7 = "Saterday".
QString dayText(int weekday);

// "<weekday> - HH:MM:SS", the main window's clock.
QString clockDisplayText(const LocalDateTime& moment);

// "<weekday> HH:MM", e.g. "Monday 07:05".
QString momentDisplayText(const LocalDateTime& moment);

// "<weekday> <day and month> HH:MM", e.g. "Thursday 24 December 16:40",
// "Donnerstag 24. Dezember 16:40".
QString datedMomentDisplayText(const LocalDateTime& moment);

// "Next alarm: <weekday> HH:MM", from kDatedDaysAhead days after `now` on with
// its date ("Next alarm: Thursday 24 December 16:40"), or "No alarm set".
QString nextAlarmDisplayText(const std::optional<LocalDateTime>& moment, const LocalDateTime& now);

// What rings next: "Next alarm: ..." as above, "Snoozed until HH:MM" or "No alarm set".
QString nextRingDisplayText(const std::optional<NextRing>& next, const LocalDateTime& now);

// The alarms that ring at `moment` with it: "<weekday> HH:MM" alone when none is
// named, else "Gym, Dentist — Monday 07:00" (see ringingAlarmsText).
QString ringingMomentDisplayText(const LocalDateTime& moment,
                                 const std::vector<RingingAlarm>& alarms);

// "Missed alarm: <weekday> HH:MM", or with the names of the listed alarms
// that were missed: "Missed alarm: Gym — Friday 06:30".
QString missedAlarmDisplayText(const LocalDateTime& moment, const QString& names = {});
