/*
 * Decides at each tick which alarm moments the clock has passed since the last one, and whether
 * they still ring or came too late. check() gathers the moments between two ticks and sorts them
 * with judgeMoment(); settle() then picks the one to fire and records the outcome. The recorded
 * moments outlast the tick, so a clock set back does not fire a remembered one again. OneOffMoment
 * judges a single moment the same way.
 */
#include "core/alarm_rule.h"

#include "core/time_units.h"

#include <algorithm>
#include <chrono>

namespace {

// How many days back a tick looks after a long sleep: one of each weekday.
constexpr std::int64_t kDaysLookedAt = 7;

void forgetBefore(std::set<std::int64_t>& moments, std::int64_t limit) {
    moments.erase(moments.begin(), moments.lower_bound(limit));
}

} // namespace

MomentOutcome judgeMoment(std::int64_t moment, std::int64_t previous, std::int64_t current) {
    if (moment <= previous || moment > current)
        return MomentOutcome::Nothing;
    // A moment exactly kAlarmGraceMs old still fires; one millisecond more makes it missed.
    return current - moment > kAlarmGraceMs ? MomentOutcome::Missed : MomentOutcome::Fired;
}

AlarmRule::AlarmRule(const LocalDateTime& start) : previous_(localMs(start)) {}

bool AlarmRule::tick(const LocalDateTime& now, const RowReader& readRow,
                     const AlarmsReader& readAlarms) {
    return check(now, readRow, readAlarms).fired.has_value();
}

AlarmTick AlarmRule::check(const LocalDateTime& now, const RowReader& readRow,
                           const AlarmsReader& readAlarms) {
    const std::int64_t previous = previous_;
    const std::int64_t current = localMs(now);
    // Moves on even when the tick returns early, and backwards if the clock was set back, so the
    // next interval starts here.
    previous_ = current;

    // No minute starts in (previous, current]: no alarm moment can lie there.
    const std::int64_t lastMinute = floorDiv(current, kMinuteMs) * kMinuteMs;
    if (lastMinute <= previous)
        return {};
    const std::int64_t firstDay = floorDiv(lastMinute, kDayMs) - kDaysLookedAt + 1;
    // The interval leaves out its start, so one millisecond is taken off to keep an alarm at
    // midnight of the first day.
    const std::int64_t from = std::max(previous, firstDay * kDayMs - 1);
    const std::vector<Alarm> alarms = readAlarms ? readAlarms() : std::vector<Alarm>{};

    std::vector<DueMoment> reached;
    std::vector<DueMoment> missed;
    for (DueMoment& moment : dueMoments(readRow, alarms, from, current)) {
        const MomentOutcome outcome = judgeMoment(moment.ringsAt, previous, current);
        if (outcome == MomentOutcome::Fired && !fired_.contains(moment.ringsAt))
            reached.push_back(std::move(moment));
        else if (outcome == MomentOutcome::Missed && !reported_.contains(moment.ringsAt))
            missed.push_back(std::move(moment));
    }
    return settle(std::move(reached), std::move(missed), current);
}

// Moments in the grace come after every missed one; only the last of them
// fires and any earlier ones count as missed.
AlarmTick AlarmRule::settle(std::vector<DueMoment> reached, std::vector<DueMoment> missed,
                            std::int64_t current) {
    AlarmTick result;
    if (!reached.empty()) {
        // Remembered by the time it rings, but reported below by the time it was set for; the two
        // differ when the clock skips that time.
        fired_.insert(reached.back().ringsAt);
        result.fired = localDateTimeAt(reached.back().setFor);
        result.firedBy = std::move(reached.back().alarms);
        reached.pop_back();
        for (DueMoment& m : reached)
            missed.push_back(std::move(m));
    }
    for (DueMoment& m : missed) {
        reported_.insert(m.ringsAt);
        result.missed.push_back(localDateTimeAt(m.setFor));
        result.missedBy.push_back(std::move(m.alarms));
    }
    forgetBefore(fired_, current - kDaysLookedAt * kDayMs);
    forgetBefore(reported_, current - kDaysLookedAt * kDayMs);
    return result;
}

OneOffMoment::OneOffMoment(std::int64_t momentMs, const LocalDateTime& start)
    : moment_(momentMs), previous_(AlarmRule::localMs(start)) {}

MomentOutcome OneOffMoment::tick(const LocalDateTime& now) {
    if (done_)
        return MomentOutcome::Nothing;
    const std::int64_t current = AlarmRule::localMs(now);
    const MomentOutcome outcome = judgeMoment(moment_, previous_, current);
    previous_ = current;
    // Fired and missed both end it, so later ticks return Nothing even if the clock goes back.
    done_ = outcome != MomentOutcome::Nothing;
    return outcome;
}
