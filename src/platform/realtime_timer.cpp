#include "platform/realtime_timer.h"

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

RealtimeTimer::RealtimeTimer() : fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {}

// An instant at or before the epoch would read as "disarmed"; the kernel
// takes the smallest instant instead, which lies in the past just as well.
bool RealtimeTimer::arm(std::int64_t epochMs) {
    if (!fd_.valid())
        return false;
    itimerspec spec{};
    if (epochMs <= 0) {
        spec.it_value.tv_nsec = 1;
    } else {
        spec.it_value.tv_sec = static_cast<time_t>(epochMs / 1000);
        spec.it_value.tv_nsec = static_cast<long>(epochMs % 1000) * 1000000L;
    }
    return timerfd_settime(fd_.get(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec,
                           nullptr) == 0;
}

void RealtimeTimer::disarm() {
    if (!fd_.valid())
        return;
    const itimerspec off{};
    timerfd_settime(fd_.get(), 0, &off, nullptr);
}

// A read fails with ECANCELED once after the clock was set, and with EAGAIN
// while the instant is still ahead.
std::optional<WallClockAlarm::Wake> RealtimeTimer::take() {
    if (!fd_.valid())
        return std::nullopt;
    std::uint64_t expirations = 0;
    const ssize_t got = read(fd_.get(), &expirations, sizeof expirations);
    if (got == static_cast<ssize_t>(sizeof expirations))
        return WallClockAlarm::Wake::Reached;
    if (got < 0 && errno == ECANCELED)
        return WallClockAlarm::Wake::ClockSet;
    return std::nullopt;
}
