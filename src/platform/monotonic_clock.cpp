/*
 * Reads a kernel clock through clock_gettime and gives the reading in milliseconds.
 */
#include "platform/monotonic_clock.h"

#include <ctime>

namespace {

std::chrono::milliseconds readingOf(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    // The cast drops the rest: 2 s and 999,999,999 ns give 2999 ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec));
}

} // namespace

AwakeClock::time_point AwakeClock::now() noexcept {
    return time_point(readingOf(CLOCK_MONOTONIC));
}

BootClock::time_point BootClock::now() noexcept {
    return time_point(readingOf(CLOCK_BOOTTIME));
}
