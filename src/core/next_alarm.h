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
