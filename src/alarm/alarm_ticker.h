#pragma once

#include "core/local_time.h"

#include <QObject>
#include <cstdint>
#include <functional>

class WallClockAlarm;

// Decides when the alarm looks at the time. While someone watches the clock
// or an alarm rings, the main window's clock ticks every second and drives
// the alarm. Otherwise no timer ticks: the ticker sleeps on a wall-clock
// alarm until the next moment the alarm needs, and looks earlier when the
// wall clock is set or the computer resumes. Without a wall-clock alarm the
// clock ticks every second throughout.
class AlarmTicker : public QObject {
    Q_OBJECT
  public:
    // The next moment to look at, on the local-ms scale, after `now`.
    using NextLook = std::function<std::int64_t(const LocalDateTime& now)>;

    AlarmTicker(const Clock& clock, WallClockAlarm* alarm, NextLook nextLook,
                QObject* parent = nullptr);

    // Whether the clock's seconds are wanted (watched, or an alarm rings).
    void setSecondsWanted(bool wanted);
    bool secondsRunning() const { return secondsRunning_; }
    // Looks at the time now (the computer resumed), then sleeps on.
    void lookNow();
    // What the alarm waits for may have changed: sleeps until the new moment.
    void rearm();

  signals:
    // The main window's clock starts or stops its seconds.
    void secondsRunningChanged(bool running);
    // A look at the time while the clock's seconds rest: run the alarm as a tick would.
    void looked(const LocalDateTime& now);

  private:
    void armFor(const LocalDateTime& now);

    const Clock& clock_;
    WallClockAlarm* alarm_;
    NextLook nextLook_;
    bool secondsRunning_ = true;
};
