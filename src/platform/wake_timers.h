#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Where the wake timers stand, as the last answer said.
struct WakeStatus {
    enum class State {
        Idle,          // nothing asked yet, or the timers were cleared
        Waiting,       // asked; no answer yet
        Armed,         // the timers are armed
        NoPermission,  // the helper lacks the capability CAP_WAKE_ALARM
        NoAlarmClock,  // the kernel or machine offers no alarm timers
        HelperMissing, // no wake helper was found
        HelperEnded,   // the helper ended while it was needed
        Failed,        // the helper failed otherwise
    };
    State state = State::Idle;
    int armed = 0;          // how many timers are armed (Armed)
    std::string helperPath; // the helper's path, or where it was looked for
    std::string detail;     // the helper's own words on a failure
};

// Kernel timers that wake the computer from suspend at given moments. They
// stay armed while the program runs and are disarmed when it ends.
class WakeTimers {
  public:
    using Listener = std::function<void(const WakeStatus&)>;

    virtual ~WakeTimers() = default;
    // Arms one timer per moment (seconds since the epoch) in place of those
    // armed before; an empty list leaves none. It does not wait: the outcome
    // reaches the listeners once known.
    virtual void arm(const std::vector<std::int64_t>& epochSeconds) = 0;
    // Disarms every timer.
    virtual void clear() = 0;
    virtual WakeStatus status() const = 0;
    // Called with every new status.
    virtual void addListener(Listener listener) = 0;
};
