#include "ui/app/alarm_engine.h"

#include "core/alarm_text.h"
#include "core/next_alarm.h"
#include "platform/notifier.h"
#include "ui/app/alarm_session.h"

AlarmEngine::AlarmEngine(const AlarmParts& parts, const AlarmSchedule& schedule, QObject* parent)
    : QObject(parent), parts_(parts), schedule_(schedule), rule_(parts.clock->now()) {}

void AlarmEngine::tick(const LocalDateTime& now) {
    if (session_)
        session_->tick(now);
    const AlarmTick tick = rule_.check(now, [this](int weekday) { return schedule_.row(weekday); });
    for (const LocalDateTime& moment : tick.missed)
        report(QString::fromStdString(missedAlarmText(moment)));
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
    return QString::fromStdString(::nextAlarmText(nextMoment(now)));
}

bool AlarmEngine::alarmImminent(const LocalDateTime& now) const {
    if (session_ && session_->state() == AlarmSession::State::Ringing)
        return true;
    const std::optional<LocalDateTime> next = nextMoment(now);
    return next && AlarmRule::localMs(*next) - AlarmRule::localMs(now) < kStayAwakeMs;
}

std::optional<LocalDateTime> AlarmEngine::nextMoment(const LocalDateTime& now) const {
    std::optional<LocalDateTime> next =
        nextAlarm([this](int weekday) { return schedule_.row(weekday); }, now);
    if (const std::optional<LocalDateTime> snooze =
            session_ ? session_->snoozeMoment() : std::nullopt;
        snooze && (!next || AlarmRule::localMs(*snooze) < AlarmRule::localMs(*next)))
        next = snooze;
    return next;
}

void AlarmEngine::startSession(AlarmSetup setup, const LocalDateTime& moment,
                               const LocalDateTime& now) {
    if (AlarmSession* previous = session_) {
        previous->stop();
        previous->deleteLater();
    }
    auto* session = new AlarmSession(parts_, std::move(setup), this);
    session_ = session;
    connect(session, &AlarmSession::rang, this, [this, session] {
        emit ringing(session);
        emit sessionChanged();
    });
    connect(session, &AlarmSession::missed, this, &AlarmEngine::report);
    connect(session, &AlarmSession::silenced, this, &AlarmEngine::sessionChanged);
    connect(session, &AlarmSession::finished, this, [this, session] {
        if (session_ == session)
            session_ = nullptr;
        session->deleteLater();
        emit sessionChanged();
    });
    session->ring(moment, now);
}

void AlarmEngine::report(const QString& text) {
    emit missedAlarm(text);
    if (!parts_.notifier->notify(text.toStdString()))
        emit statusMessage(text);
}
