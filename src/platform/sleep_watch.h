#pragma once

#include <functional>

// The system's sleep as the program meets it: told just before the computer
// suspends and as soon as it resumes, and able to keep an idle computer from
// suspending while an alarm is about to ring.
class SleepWatch {
  public:
    virtual ~SleepWatch() = default;
    // `aboutToSleep` runs when the computer is about to suspend, before the
    // suspend is let go on; `resumed` runs when it has woken up again.
    virtual void setHandlers(std::function<void()> aboutToSleep, std::function<void()> resumed) = 0;
    // Keeps the computer from suspending (idle or asked for) while `hold` is
    // true. Repeating the same value changes nothing.
    virtual void keepAwake(bool hold) = 0;
};
