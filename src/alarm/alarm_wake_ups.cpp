/*
 * Works out the wake-up moments from the schedule and a pending snooze and sends them to the wake
 * timers. update() compares them with armed_, the list sent last, and sends only a changed one;
 * armNow() skips that comparison. setWanted() resets sent_, which makes the update() it calls send
 * again whatever armed_ holds. While waking is unwanted, the timers are cleared once and further
 * updates send nothing.
 */
#include "alarm/alarm_wake_ups.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "alarm/log_categories.h"
#include "core/wake_moments.h"
#include "platform/wake_timers.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// The moments, seconds since the epoch, as UTC times: "2026-12-14T06:58:00+00:00".
QStringList logTimes(const std::vector<std::int64_t>& epochSeconds) {
    QStringList times;
    for (const std::int64_t seconds : epochSeconds)
        times << QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString(Qt::ISODate);
    return times;
}

void arm(WakeTimers& timers, const std::vector<std::int64_t>& epochSeconds) {
    qCInfo(lcWake).noquote() << "Arming" << epochSeconds.size()
                             << "wake timers:" << logTimes(epochSeconds).join(QStringLiteral(", "));
    timers.arm(epochSeconds);
}

} // namespace

AlarmWakeUps::AlarmWakeUps(WakeTimers& timers, const AlarmSchedule& schedule,
                           const AlarmEngine& engine)
    : timers_(timers), schedule_(schedule), engine_(engine) {}

void AlarmWakeUps::setWanted(bool wanted, const LocalDateTime& now) {
    // wanted_ starts out true, so a first call with true must still go through: sent_ stays false
    // until something was sent.
    if (wanted == wanted_ && sent_)
        return;
    wanted_ = wanted;
    sent_ = false;
    update(now);
}

void AlarmWakeUps::update(const LocalDateTime& now) {
    if (!wanted_) {
        if (!sent_) {
            qCInfo(lcWake) << "Clearing the wake timers";
            timers_.clear();
        }
        sent_ = true;
        armed_.clear();
        return;
    }
    std::vector<std::int64_t> moments = momentsAt(now);
    // An empty list equals the initial armed_, so without sent_ a first update that finds no
    // moments would never reach the timers.
    if (sent_ && moments == armed_)
        return;
    armed_ = std::move(moments);
    sent_ = true;
    arm(timers_, armed_);
}

void AlarmWakeUps::armNow(const LocalDateTime& now) {
    if (!wanted_)
        return;
    armed_ = momentsAt(now);
    sent_ = true;
    arm(timers_, armed_);
}

std::vector<std::int64_t> AlarmWakeUps::momentsAt(const LocalDateTime& now) const {
    const AlarmSession* session = engine_.session();
    const std::vector<std::int64_t> alarms =
        pendingAlarmMoments([this](int weekday) { return schedule_.row(weekday); }, now,
                            session ? session->snoozeMoment() : std::nullopt, schedule_.alarms());
    return wakeMoments(alarms, now);
}
