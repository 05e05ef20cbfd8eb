#pragma once

#include "core/alarm.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// One weekday row of the alarm schedule as read at a tick.
struct AlarmRow {
    bool enabled = false;
    int hour = 0;
    int minute = 0;
};

// Reads the row of a weekday (1 = Sunday .. 7 = Saturday).
using RowReader = std::function<AlarmRow(int weekday)>;

// Whose a moment is: a weekday row or one of the alarms in the list.
struct AlarmRef {
    enum class Kind { WeekdayRow, Listed };
    Kind kind = Kind::WeekdayRow;
    int index = 1; // the weekday (1..7) of a row, the place in the list (from 0) of an alarm
    friend bool operator==(const AlarmRef&, const AlarmRef&) = default;
};

// A moment at which alarms ring, on the local-ms scale (see local_zone.h).
struct DueMoment {
    std::int64_t setFor = 0;      // the alarms' time on their day (the earliest of them)
    std::int64_t ringsAt = 0;     // the same, or the time the clock jumps to when it skips it
    std::vector<AlarmRef> alarms; // the weekday row first, then in list order
};

// Every moment that rings in (from, to], earliest first. Alarms that ring at
// the same time share one moment. Rows are read day by day, earliest day first.
std::vector<DueMoment> dueMoments(const RowReader& rows, std::span<const Alarm> alarms,
                                  std::int64_t from, std::int64_t to);

// The first moment that rings after `after`; none when no row or alarm is
// enabled and no once-alarm lies ahead.
std::optional<DueMoment> nextDueMoment(const RowReader& rows, std::span<const Alarm> alarms,
                                       std::int64_t after);
