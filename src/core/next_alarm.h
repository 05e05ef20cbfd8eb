#pragma once

#include "core/alarm_rule.h"

#include <optional>

// The next moment the alarm rule will fire, from the day rows as they stand:
// the earliest enabled row moment strictly after `now` within the coming
// week (today's moment again a week on when it is the only one and has
// passed). A moment equal to `now` fires at this very tick, so it is not
// next. None when every day is disabled.
std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now);
