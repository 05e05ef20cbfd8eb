#pragma once

#include "core/local_time.h"

#include <optional>
#include <string>

// The texts that name an alarm moment to the user, the weekday spelled as the
// clock spells it ("Thuesday", "Saterday").

// "<weekday> <hh:mm>", e.g. "Monday 07:05".
std::string alarmMomentText(const LocalDateTime& moment);

// "Missed alarm: <weekday> <hh:mm>", or with the alarm's name when it has
// one: "Missed alarm: Gym — Friday 06:30".
std::string missedAlarmText(const LocalDateTime& moment, const std::string& name = {});

// "Next alarm: <weekday> <hh:mm>", or "No alarm set" when there is none.
std::string nextAlarmText(const std::optional<LocalDateTime>& moment);

// "Snoozed until <hh:mm>"
std::string snoozedUntilText(const LocalDateTime& moment);
