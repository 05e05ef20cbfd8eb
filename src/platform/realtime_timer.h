#pragma once

#include "core/unique_fd.h"
#include "platform/wall_clock_alarm.h"

#include <cstdint>
#include <optional>

// A kernel timer on the wall clock (a CLOCK_REALTIME timerfd armed at an
// absolute instant with TFD_TIMER_CANCEL_ON_SET): its descriptor becomes
// readable at the instant, or as soon as the wall clock is set. The caller
// watches fd() and calls take() when it is readable.
class RealtimeTimer {
  public:
    RealtimeTimer();

    // -1 when the kernel gave no timer.
    int fd() const { return fd_.get(); }
    // False when the kernel refused the instant.
    bool arm(std::int64_t epochMs);
    void disarm();
    // Why the descriptor is readable; none when it is not (yet).
    std::optional<WallClockAlarm::Wake> take();

  private:
    UniqueFd fd_;
};
