#pragma once

#include "core/alarm_rule.h"
#include "core/time_units.h"

#include <cstdint>
#include <limits>

// Work that follows the schedule and the minute, not the second (the wake timers' moments, when
// an idle computer must stay awake): due at the first tick of each minute and at the first tick
// after the schedule moved. Worked out every second it would cost more than the clock itself.
class MinuteGate {
  public:
    // The alarms, a snooze or a ring changed: the work is due at the next tick.
    void markMoved() { moved_ = true; }

    // Whether the work is due at `now`; once this said so, it counts as done.
    bool due(const LocalDateTime& now) {
        const std::int64_t minute = floorDiv(AlarmRule::localMs(now), kMinuteMs);
        if (!moved_ && minute == minute_)
            return false;
        moved_ = false;
        minute_ = minute;
        return true;
    }

  private:
    std::int64_t minute_ = std::numeric_limits<std::int64_t>::min();
    bool moved_ = true;
};
