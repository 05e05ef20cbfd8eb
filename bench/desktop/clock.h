// Wall-clock readings for the harness: a monotonic clock in seconds and plain sleeps.
#pragma once

#include <time.h>

inline double secondsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline void sleepFor(double seconds) {
    if (seconds <= 0)
        return;
    timespec span{};
    span.tv_sec = static_cast<time_t>(seconds);
    span.tv_nsec = static_cast<long>((seconds - static_cast<double>(span.tv_sec)) * 1e9);
    while (::nanosleep(&span, &span) != 0) {
    }
}
