#pragma once

#include "core/local_time.h"

#include <optional>
#include <span>
#include <string>

// The texts that name an alarm moment to the user, the weekday spelled as the
// clock spells it ("Thuesday", "Saterday").

// "<weekday> <hh:mm>", e.g. "Monday 07:05".
std::string alarmMomentText(const LocalDateTime& moment);

// "<weekday> <day> <month> <hh:mm>", e.g. "Thursday 24 December 16:40".
std::string datedAlarmMomentText(const LocalDateTime& moment);

// "Missed alarm: <weekday> <hh:mm>", or with the alarm's name when it has
// one: "Missed alarm: Gym — Friday 06:30".
std::string missedAlarmText(const LocalDateTime& moment, const std::string& name = {});

// "Next alarm: <weekday> <hh:mm>", with the date from kDatedDaysAhead days
// after `now` on ("Next alarm: Thursday 24 December 16:40"), or "No alarm
// set" when there is none.
std::string nextAlarmText(const std::optional<LocalDateTime>& moment, const LocalDateTime& now);

// "Snoozed until <hh:mm>"
std::string snoozedUntilText(const LocalDateTime& moment);

// Whole days from the day of `now` to the day of `moment`: 0 today, 1 tomorrow.
int daysAhead(const LocalDateTime& moment, const LocalDateTime& now);

// From this many days ahead a weekday alone would read as this week's: six
// days on is the weekday of yesterday, seven that of today. The next alarm
// is then named by its date as well.
inline constexpr int kDatedDaysAhead = 6;

// One of the alarms that ring together, as the user knows it: its label (a
// listed alarm's name, a weekday row's weekday) and the time it was set for.
struct RingingAlarm {
    std::string label;
    int hour = 0;
    int minute = 0;
};

// The alarms that ring at `shown`, by label: "Gym, Dentist". When one was
// set for another time than the one shown (a time daylight saving skipped, a
// snooze, a test), each goes with its own: "Sunday 02:30, Dentist 03:00".
std::string ringingAlarmsText(std::span<const RingingAlarm> alarms, const LocalDateTime& shown);
