#include "alarm/alarm_ticker.h"

#include "core/time_units.h"
#include "core/wake_moments.h"
#include "platform/wall_clock_alarm.h"

AlarmTicker::AlarmTicker(const Clock& clock, WallClockAlarm* alarm, NextLook nextLook,
                         QObject* parent)
    : QObject(parent), clock_(clock), alarm_(alarm), nextLook_(std::move(nextLook)) {
    if (alarm_)
        alarm_->setHandler([this](WallClockAlarm::Wake) { lookNow(); });
}

void AlarmTicker::setSecondsWanted(bool wanted) {
    const bool running = wanted || alarm_ == nullptr;
    if (running == secondsRunning_)
        return;
    secondsRunning_ = running;
    if (running)
        alarm_->disarm();
    emit secondsRunningChanged(running);
    if (!secondsRunning_)
        armFor(clock_.now());
}

// A wake-up for a moment reached and one for a clock set are alike: the rule
// judges the time it finds, exactly as at a tick.
void AlarmTicker::lookNow() {
    if (secondsRunning_)
        return;
    const LocalDateTime now = clock_.now();
    emit looked(now);
    if (!secondsRunning_)
        armFor(now);
}

void AlarmTicker::rearm() {
    if (!secondsRunning_)
        armFor(clock_.now());
}

// The local moment becomes the instant the machine's clock shows it.
void AlarmTicker::armFor(const LocalDateTime& now) {
    const std::int64_t local = nextLook_(now);
    alarm_->arm(epochSecondsOfLocal(local) * 1000 + (local - floorDiv(local, 1000) * 1000));
}
