#include "alarm/alarm_wake_ups.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "core/wake_moments.h"
#include "platform/wake_timers.h"

AlarmWakeUps::AlarmWakeUps(WakeTimers& timers, const AlarmSchedule& schedule,
                           const AlarmEngine& engine)
    : timers_(timers), schedule_(schedule), engine_(engine) {}

void AlarmWakeUps::setWanted(bool wanted, const LocalDateTime& now) {
    if (wanted == wanted_ && sent_)
        return;
    wanted_ = wanted;
    sent_ = false;
    update(now);
}

void AlarmWakeUps::update(const LocalDateTime& now) {
    if (!wanted_) {
        if (!sent_)
            timers_.clear();
        sent_ = true;
        armed_.clear();
        return;
    }
    std::vector<std::int64_t> moments = momentsAt(now);
    if (sent_ && moments == armed_)
        return;
    armed_ = std::move(moments);
    sent_ = true;
    timers_.arm(armed_);
}

void AlarmWakeUps::armNow(const LocalDateTime& now) {
    if (!wanted_)
        return;
    armed_ = momentsAt(now);
    sent_ = true;
    timers_.arm(armed_);
}

std::vector<std::int64_t> AlarmWakeUps::momentsAt(const LocalDateTime& now) const {
    const AlarmSession* session = engine_.session();
    const std::vector<std::int64_t> alarms =
        pendingAlarmMoments([this](int weekday) { return schedule_.row(weekday); }, now,
                            session ? session->snoozeMoment() : std::nullopt, schedule_.alarms());
    return wakeMoments(alarms, now);
}
