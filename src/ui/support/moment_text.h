#pragma once

#include "core/local_time.h"
#include "core/next_alarm.h"

#include <QString>
#include <optional>

// The texts that name a day and a moment to the user, in the user's language. In English
// they are the core's texts, the weekday spelled as the clock spells it ("Thuesday",
// "Saterday"); translations give the language's own day names. Hours and minutes are
// written in the 24-hour form with colons, as English, German and French clocks here do.

// 1 = "Sunday" .. 7 = "Saterday".
QString dayText(int weekday);

// "<weekday> - HH:MM:SS", the main window's clock.
QString clockDisplayText(const LocalDateTime& moment);

// "<weekday> HH:MM", e.g. "Monday 07:05".
QString momentDisplayText(const LocalDateTime& moment);

// "Next alarm: <weekday> HH:MM", or "No alarm set".
QString nextAlarmDisplayText(const std::optional<LocalDateTime>& moment);

// What rings next: "Next alarm: <weekday> HH:MM", "Snoozed until HH:MM" or "No alarm set".
QString nextRingDisplayText(const std::optional<NextRing>& next);

// "Missed alarm: <weekday> HH:MM", or with the names of the listed alarms
// that were missed: "Missed alarm: Gym — Friday 06:30".
QString missedAlarmDisplayText(const LocalDateTime& moment, const QString& names = {});
