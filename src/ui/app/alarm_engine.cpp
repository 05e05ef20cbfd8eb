#include "ui/app/alarm_engine.h"

#include "core/next_alarm.h"
#include "platform/notifier.h"
#include "ui/app/alarm_session.h"
#include "ui/support/moment_text.h"

AlarmEngine::AlarmEngine(const AlarmParts& parts, const AlarmSchedule& schedule, QObject* parent)
    : QObject(parent), parts_(parts), schedule_(schedule), rule_(parts.clock->now()) {}

void AlarmEngine::tick(const LocalDateTime& now) {
    if (session_)
        session_->tick(now);
    const AlarmTick tick = rule_.check(now, [this](int weekday) { return schedule_.row(weekday); });
    for (const LocalDateTime& moment : tick.missed)
        report(missedAlarmDisplayText(moment));
    if (tick.fired)
        startSession(schedule_.setup(tick.fired->weekday), *tick.fired, now);
}

void AlarmEngine::testAlarm(const std::string& playlistPath) {
    const LocalDateTime now = parts_.clock->now();
    AlarmSetup setup = schedule_.setup(now.weekday);
    setup.playlistPath = playlistPath;
    startSession(std::move(setup), now, now);
}

void AlarmEngine::stop() {
    if (session_)
        session_->stop();
}

void AlarmEngine::volumeBarsMoved(std::uint32_t volume) {
    if (session_)
        session_->volumeBarsMoved(volume);
}

QString AlarmEngine::nextAlarmText(const LocalDateTime& now) const {
    std::optional<LocalDateTime> next =
        nextAlarm([this](int weekday) { return schedule_.row(weekday); }, now);
    if (const std::optional<LocalDateTime> snooze =
            session_ ? session_->snoozeMoment() : std::nullopt;
        snooze && (!next || AlarmRule::localMs(*snooze) < AlarmRule::localMs(*next)))
        next = snooze;
    return nextAlarmDisplayText(next);
}

void AlarmEngine::startSession(AlarmSetup setup, const LocalDateTime& moment,
                               const LocalDateTime& now) {
    if (AlarmSession* previous = session_) {
        previous->stop();
        previous->deleteLater();
    }
    auto* session = new AlarmSession(parts_, std::move(setup), this);
    session_ = session;
    connect(session, &AlarmSession::rang, this, [this, session] { emit ringing(session); });
    connect(session, &AlarmSession::missed, this, &AlarmEngine::report);
    connect(session, &AlarmSession::finished, this, [this, session] {
        if (session_ == session)
            session_ = nullptr;
        session->deleteLater();
    });
    session->ring(moment, now);
}

void AlarmEngine::report(const QString& text) {
    emit missedAlarm(text);
    if (!parts_.notifier->notify(text.toStdString()))
        emit statusMessage(text);
}
