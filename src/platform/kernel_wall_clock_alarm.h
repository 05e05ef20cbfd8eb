#pragma once

#include "platform/realtime_timer.h"
#include "platform/wall_clock_alarm.h"

#include <functional>
#include <memory>

class QSocketNotifier;

// The wall-clock alarm of the running program: a kernel timer on the wall
// clock, watched by the event loop.
class KernelWallClockAlarm : public WallClockAlarm {
  public:
    KernelWallClockAlarm();
    ~KernelWallClockAlarm() override;

    void arm(std::int64_t epochMs) override;
    void disarm() override;
    void setHandler(std::function<void(Wake)> handler) override;
    // False when the kernel gave no timer; arm() then wakes nothing.
    bool works() const { return timer_.fd() >= 0; }

  private:
    void onReadable();

    RealtimeTimer timer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void(Wake)> handler_;
};
