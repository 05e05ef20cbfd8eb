/*
 * Starts from the next local midnight and lets the next ring and a pending snooze each pull that
 * moment earlier, so there is a result after `now` even without alarms.
 */
#include "core/idle_wake.h"

#include "core/time_units.h"

#include <algorithm>

namespace {

// `moment` and `lead` before it, as far as they lie after `now`.
void consider(std::int64_t& earliest, std::int64_t moment, std::int64_t lead, std::int64_t now) {
    // With a lead of 60,000 and a ring 30,000 ahead, the early look is past, so the ring itself
    // counts.
    if (moment - lead > now)
        earliest = std::min(earliest, moment - lead);
    else if (moment > now)
        earliest = std::min(earliest, moment);
}

} // namespace

std::int64_t nextLookMoment(const RowReader& rows, std::span<const Alarm> alarms,
                            const IdleWatch& watch, std::int64_t now) {
    std::int64_t earliest = (floorDiv(now, kDayMs) + 1) * kDayMs;
    if (const std::optional<DueMoment> due = nextDueMoment(rows, alarms, now))
        consider(earliest, due->ringsAt, watch.leadMs, now);
    if (watch.snooze)
        consider(earliest, *watch.snooze, watch.leadMs, now);
    return earliest;
}
