#pragma once

#include "core/local_time.h"

#include <cstdint>
#include <functional>
#include <optional>

// One day row of the alarm schedule as read at a tick.
struct AlarmRow {
    bool enabled = false;
    int hour = 0;
    int minute = 0;
};

// Decides, tick by tick, when today's alarm fires: the first tick that reaches
// the alarm moment (second 0 of the row's hour and minute) fires it exactly
// once, also when no tick falls in second 0, when ticks stopped for a while
// (up to 15 minutes late) or when the clock steps back over a fired moment.
class AlarmRule {
  public:
    // Reads the row of a day (1 = Sunday .. 7 = Saturday); called only when
    // the interval since the previous tick holds the start of a minute.
    using RowReader = std::function<AlarmRow(int weekday)>;

    static constexpr std::int64_t LateLimitMs = 15 * 60 * 1000;

    explicit AlarmRule(const LocalDateTime& start);

    // True when this tick fires today's alarm.
    bool Tick(const LocalDateTime& now, const RowReader& readRow);

    // Milliseconds of local wall-clock time since 1970-01-01 00:00 (a linear scale).
    static std::int64_t LocalMs(const LocalDateTime& t);

  private:
    std::int64_t previous_;
    std::optional<std::int64_t> lastFired_;
};
