#pragma once

#include "core/local_time.h"

#include <span>
#include <string>

// What the texts that name alarms to the user are made of; the window layer
// words them (ui/support/moment_text.h).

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
