#pragma once

#include "core/alarm_rule.h"

#include <optional>
#include <span>

// The next moment the alarm rule will fire, from the day rows and the listed
// alarms as they stand: the earliest enabled moment that rings strictly after
// `now` (today's row again a week on when it is the only one and has passed),
// as the alarm is set. A moment equal to `now` fires at this very tick, so it
// is not next. None when nothing is enabled ahead.
std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now,
                                       std::span<const Alarm> alarms = {});

// What rings next: the next alarm of the day rows and the listed alarms, or
// a snooze that rings before it. On a tie the day's alarm wins: it starts a new ring that ends
// the snoozed one.
struct NextRing {
    LocalDateTime moment;
    bool snooze = false;
};
std::optional<NextRing> nextRing(const AlarmRule::RowReader& readRow,
                                 const std::optional<LocalDateTime>& snooze,
                                 const LocalDateTime& now, std::span<const Alarm> alarms = {});

// The moment a weekday's row stands for in the week that starts today, at
// the row's hour and minute (today's even when it has passed), enabled or
// not: what a test of that row's alarm shows.
LocalDateTime rowMoment(int weekday, const AlarmRow& row, const LocalDateTime& now);
