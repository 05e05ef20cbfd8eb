#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

// The machine's monotonic clocks, which neither a setting of the wall clock nor a change of
// daylight saving moves. A ringing alarm measures its durations on them; the wall clock only
// decides when an alarm is due and what the windows show. Each clock has its own time-point
// type, so a reading of one never mixes with the other's, nor with the local wall-clock
// milliseconds the alarm rule counts in (a plain integer, which no time point takes).
//
// AwakeClock is CLOCK_MONOTONIC (steady_clock): it stands still while the machine sleeps. It
// measures what only the running machine does: how long a player ran (PlayerEnd::ran, which
// tells a pass of the playlist from a hand-off to an instance already running: a player that
// handed over at once must not count as a whole pass because the machine slept just then), the
// gap between two starts of the player (a rate of the program's own work), and the fade-in (a
// ramp the user hears, which goes on after a sleep where it was instead of jumping loud).
//
// BootClock is CLOCK_BOOTTIME: it runs on while the machine sleeps. It measures what the user
// reckons by the time of day: "Ring for" (an alarm rung at 07:00 for 30 minutes is over by
// 07:30, also after the machine slept through that), the alarm tone's ten-minute limit, and the
// snooze (snoozed at 07:00 for 9 minutes it rings at 07:09, also when the machine slept until
// then, and is reported missed when the machine woke later than the grace after that).
//
// Each is a std::chrono clock in milliseconds over one kernel clock.
template <clockid_t Id> struct KernelClock {
    using rep = std::int64_t;
    using period = std::milli;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<KernelClock>;
    static constexpr bool is_steady = true;
    // The kernel's reading; the alarm reads it through a MonotonicClock, which tests set.
    static time_point now() noexcept {
        timespec ts{};
        clock_gettime(Id, &ts);
        return time_point(std::chrono::duration_cast<duration>(
            std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec)));
    }
};
using AwakeClock = KernelClock<CLOCK_MONOTONIC>;
using AwakeTime = AwakeClock::time_point;
using BootClock = KernelClock<CLOCK_BOOTTIME>;
using BootTime = BootClock::time_point;

// Where the alarm reads the monotonic clocks; tests replace it with set clocks.
class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual AwakeTime awakeNow() const = 0;
    virtual BootTime bootNow() const = 0;
};

// The kernel's monotonic clocks.
class SystemMonotonicClock : public MonotonicClock {
  public:
    AwakeTime awakeNow() const override { return AwakeClock::now(); }
    BootTime bootNow() const override { return BootClock::now(); }
};
