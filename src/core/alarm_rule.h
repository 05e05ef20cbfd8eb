#pragma once

#include "core/local_time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One day row of the alarm schedule as read at a tick.
struct AlarmRow {
    bool enabled = false;
    int hour = 0;
    int minute = 0;
};

// What a tick decided about one alarm moment.
enum class MomentOutcome {
    Nothing, // the moment does not lie in the interval since the previous tick
    Fired,   // the tick reached it, at most the grace late
    Missed,  // the tick reached it more than the grace late (the machine slept)
};

// Judges a moment against the interval (previous, current] between two ticks,
// all in local milliseconds: reached at most kAlarmGraceMs late it fires,
// later than that it is missed.
MomentOutcome judgeMoment(std::int64_t moment, std::int64_t previous, std::int64_t current);

// How late an alarm may still fire after the machine was busy or asleep.
inline constexpr std::int64_t kAlarmGraceMs = 15 * 60 * 1000;

// What one tick of the alarm rule decided.
struct AlarmTick {
    std::optional<LocalDateTime> fired; // the moment that fires now
    std::vector<LocalDateTime> missed;  // moments skipped as too late, oldest first
};

// Decides, tick by tick, when today's alarm fires: the first tick that reaches
// the alarm moment (second 0 of the row's hour and minute) fires it exactly
// once, also when no tick falls in second 0, when ticks stopped for a while
// (up to 15 minutes late) or when the clock steps back over a fired moment.
// A moment that ticks reach only later than that is reported as missed; after
// a long sleep the last week's moments are looked at, each day's at most once.
class AlarmRule {
  public:
    // Reads the row of a day (1 = Sunday .. 7 = Saturday); called only when
    // the interval since the previous tick holds the start of a minute.
    using RowReader = std::function<AlarmRow(int weekday)>;

    static constexpr std::int64_t kLateLimitMs = kAlarmGraceMs;

    explicit AlarmRule(const LocalDateTime& start);

    // True when this tick fires an alarm.
    bool tick(const LocalDateTime& now, const RowReader& readRow);

    // The moments this tick fires or finds missed. When two moments fall in
    // the grace together (asleep across two days' alarms) the later one fires
    // and the earlier one counts as missed.
    AlarmTick check(const LocalDateTime& now, const RowReader& readRow);

    // Milliseconds of local wall-clock time since 1970-01-01 00:00 (a linear scale).
    static std::int64_t localMs(const LocalDateTime& t);

  private:
    AlarmTick settle(std::vector<std::int64_t> reached, std::vector<std::int64_t> missed,
                     const LocalDateTime& now);

    std::int64_t previous_;
    std::optional<std::int64_t> lastFired_;
    std::optional<std::int64_t> lastMissed_;
};

// The local date and time of a LocalMs value, weekday included.
LocalDateTime localDateTimeAt(std::int64_t localMs);

// A single alarm moment, such as a snooze, that follows the same rule as the
// daily alarms: it fires at the first tick that reaches it within the grace,
// or is missed when the first tick to reach it comes later; then it is done.
class OneOffMoment {
  public:
    OneOffMoment(std::int64_t momentMs, const LocalDateTime& start);

    MomentOutcome tick(const LocalDateTime& now);
    std::int64_t moment() const { return moment_; }
    bool done() const { return done_; }

  private:
    std::int64_t moment_;
    std::int64_t previous_;
    bool done_ = false;
};
