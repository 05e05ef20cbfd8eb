#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of the wake helper's protocol, as read from its standard input:
//   "set <epoch> <epoch> ..."  arm one wake timer per moment (seconds since
//                              the epoch), replacing every timer armed before
//   "clear"                    disarm every timer
// Words are separated by single spaces; nothing else is accepted.
struct WakeRequest {
    bool valid = false;
    bool clear = false;                // "clear" rather than "set"
    std::string error;                 // why the line is refused, when not valid
    std::vector<std::int64_t> moments; // empty for "clear"
};

// The most timers one request may arm: a week of daily alarms, a snooze and
// room for more alarms a day, yet a bound on what the kernel is asked to hold.
inline constexpr std::size_t kMaxWakeTimers = 64;
// The longest line read; longer lines are refused whole.
inline constexpr std::size_t kMaxRequestLine = 2048;
// How far ahead a moment may lie: the coming week and a day to spare.
inline constexpr std::int64_t kMaxAheadSeconds = 8 * 24 * 60 * 60;
// How far behind the clock a moment may lie: a moment that passed while the
// line was on its way fires at once, which is harmless.
inline constexpr std::int64_t kMaxBehindSeconds = 60;

// Reads one line (without its newline) against the clock's `now`.
WakeRequest parseWakeRequest(std::string_view line, std::int64_t now);
