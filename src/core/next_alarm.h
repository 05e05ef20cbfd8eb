#pragma once

#include "core/alarm_rule.h"

#include <optional>
#include <string>

// The next moment the alarm rule will fire, from the day rows as they stand:
// the earliest enabled row moment strictly after `now` within the coming
// week (today's moment again a week on when it is the only one and has
// passed). A moment equal to `now` fires at this very tick, so it is not
// next. None when every day is disabled.
std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now);

// What rings next: the next alarm of the day rows, or a snooze that rings
// before it. On a tie the day's alarm wins: it starts a new ring that ends
// the snoozed one.
struct NextRing {
    LocalDateTime moment;
    bool snooze = false;
};
std::optional<NextRing> nextRing(const AlarmRule::RowReader& readRow,
                                 const std::optional<LocalDateTime>& snooze,
                                 const LocalDateTime& now);

// "Next alarm: <weekday> <hh:mm>", "Snoozed until <hh:mm>" or "No alarm set".
std::string nextRingText(const std::optional<NextRing>& next);

// The moment a weekday's row stands for in the week that starts today, at
// the row's hour and minute (today's even when it has passed), enabled or
// not: what a test of that row's alarm shows.
LocalDateTime rowMoment(int weekday, const AlarmRow& row, const LocalDateTime& now);
