#pragma once

#include "core/local_time.h"

#include <cstdint>

// The alarm code counts local wall-clock time on one linear scale: milliseconds
// since 1970-01-01 00:00 as the clock shows it, every day 24 hours long. The
// machine's time zone only matters for the hour that daylight saving skips.

// Milliseconds of local wall-clock time since 1970-01-01 00:00.
std::int64_t localMsOf(const LocalDateTime& t);

// The local date and time of a local-ms value, weekday included.
LocalDateTime localDateTimeAt(std::int64_t localMs);

// The longest stretch of wall-clock time a time zone skips at once.
inline constexpr std::int64_t kLongestSkipMs = 3 * 60 * 60 * 1000;

// When the clock of the machine's local time zone (TZ, as tzset reads it)
// shows a whole-minute moment: the moment itself, or, for a moment in the
// stretch the clock skips when daylight saving starts, the time it jumps to.
std::int64_t shownLocalMs(std::int64_t localMs);
