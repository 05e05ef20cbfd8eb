#pragma once

#include <cstdint>
#include <functional>

// Wakes the program at an instant of the wall clock, or earlier when the
// wall clock is set, so that it can sleep until then and still follow a
// clock set by hand or by time synchronisation.
class WallClockAlarm {
  public:
    enum class Wake {
        Reached,  // the wall clock reached the instant
        ClockSet, // the wall clock was set before it did
    };
    virtual ~WallClockAlarm() = default;
    // Wakes once at `epochMs` (milliseconds since the epoch, UTC), or at the
    // next setting of the clock before that; replaces the instant armed before.
    virtual void arm(std::int64_t epochMs) = 0;
    // No wake-up until the next arm().
    virtual void disarm() = 0;
    // What runs at a wake-up; the alarm is disarmed by then.
    virtual void setHandler(std::function<void(Wake)> handler) = 0;
};
