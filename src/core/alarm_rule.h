#pragma once

#include "core/alarm_moments.h"
#include "core/local_time.h"
#include "core/local_zone.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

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
    std::optional<LocalDateTime> fired; // the moment that fires now, as the alarms set it
    std::vector<AlarmRef> firedBy;      // whose it is: the weekday row first, then list order
    std::vector<LocalDateTime> missed;  // moments skipped as too late, oldest first
    std::vector<std::vector<AlarmRef>> missedBy; // whose each missed moment is
};

// Decides, tick by tick, when an alarm fires, of the weekday rows and the
// listed alarms: the first tick that reaches an alarm moment (second 0 of its
// hour and minute, or the time the clock jumps to when daylight saving skips
// it) fires it exactly once, also when no tick falls in second 0, when ticks
// stopped for a while (up to 15 minutes late) or when the clock steps back
// over a fired moment. A moment that ticks reach only later than that is
// reported as missed; after a long sleep the last week's moments are looked
// at, each at most once.
class AlarmRule {
  public:
    // Reads the row of a day (1 = Sunday .. 7 = Saturday); called only when
    // the interval since the previous tick holds the start of a minute.
    using RowReader = ::RowReader;
    // Reads the listed alarms; called like the row reader, at most once a tick.
    using AlarmsReader = std::function<std::vector<Alarm>()>;

    static constexpr std::int64_t kLateLimitMs = kAlarmGraceMs;

    explicit AlarmRule(const LocalDateTime& start);

    // True when this tick fires an alarm.
    bool tick(const LocalDateTime& now, const RowReader& readRow,
              const AlarmsReader& readAlarms = {});

    // The moments this tick fires or finds missed. When two moments fall in
    // the grace together (asleep across two days' alarms) the later one fires
    // and the earlier one counts as missed.
    AlarmTick check(const LocalDateTime& now, const RowReader& readRow,
                    const AlarmsReader& readAlarms = {});

    // Milliseconds of local wall-clock time since 1970-01-01 00:00 (a linear scale).
    static std::int64_t localMs(const LocalDateTime& t) { return localMsOf(t); }

  private:
    AlarmTick settle(std::vector<DueMoment> reached, std::vector<DueMoment> missed,
                     std::int64_t current);

    std::int64_t previous_;
    // Moments (by when they ring) already fired or reported, kept for a week
    // so that a clock stepped back does not ring or report them again.
    std::set<std::int64_t> fired_;
    std::set<std::int64_t> reported_;
};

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
