#pragma once

#include "core/local_time.h"

#include <cstdint>
#include <vector>

class AlarmEngine;
class AlarmSchedule;
class WakeTimers;

// Keeps the wake timers armed for the alarms to come: 2 minutes before each
// enabled day's next alarm and a pending snooze, within the coming week, as
// the live schedule stands. update() runs with every clock tick and re-arms
// only when the moments changed, so a SAVE, a snooze, an alarm that rang, a
// new day or a new time zone re-arm within a tick; a clock stepped by hand
// needs nothing, since the kernel's timers follow the wall clock.
class AlarmWakeUps {
  public:
    AlarmWakeUps(WakeTimers& timers, const AlarmSchedule& schedule, const AlarmEngine& engine);

    // Whether the user wants the computer woken; unwanted, the timers are cleared.
    void setWanted(bool wanted, const LocalDateTime& now);
    void update(const LocalDateTime& now);
    // Arms the timers for the current schedule even if nothing changed (the
    // computer is about to sleep); the outcome reaches the timers' listeners.
    void armNow(const LocalDateTime& now);

  private:
    std::vector<std::int64_t> momentsAt(const LocalDateTime& now) const;

    WakeTimers& timers_;
    const AlarmSchedule& schedule_;
    const AlarmEngine& engine_;
    bool wanted_ = true;
    bool sent_ = false; // whether armed_ was sent since the last change of wanted_
    std::vector<std::int64_t> armed_;
};
