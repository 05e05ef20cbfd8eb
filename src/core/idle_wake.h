#pragma once

#include "core/alarm_moments.h"

#include <cstdint>
#include <optional>
#include <span>

// What the alarm code waits for while no clock is on screen.
struct IdleWatch {
    // A snoozed alarm's moment, when one is pending.
    std::optional<std::int64_t> snooze;
    // How long before a ring the program must look once more (to keep an
    // idle computer awake for it); 0 for no such look.
    std::int64_t leadMs = 0;
};

// The moment, on the local-ms scale, at which the program must next look at
// the time when nobody watches the clock; always after `now`. It is the
// earliest of: the next moment that rings (rows and listed alarms, the
// moment the clock shows it), a pending snooze, `leadMs` before either of
// them, and the next local midnight, when "Next alarm" may name another day.
//
// The alarm rule needs nothing more: it fires a moment at the first look
// that reaches it, and such a look comes on time unless the computer slept
// or the clock was set, which wake the program by themselves. What it
// remembers of fired and reported moments it keeps and forgets at the looks.
std::int64_t nextLookMoment(const RowReader& rows, std::span<const Alarm> alarms,
                            const IdleWatch& watch, std::int64_t now);
