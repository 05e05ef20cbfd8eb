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
    else if (!tick.missed.empty())
        emit nextAlarmChanged();
}

void AlarmEngine::testAlarm(int weekday) {
    const LocalDateTime now = parts_.clock->now();
    startSession(schedule_.setup(weekday), rowMoment(weekday, schedule_.row(weekday), now), now);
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
    return nextRingDisplayText(nextRingAt(now));
}

bool AlarmEngine::alarmImminent(const LocalDateTime& now) const {
    if (session_ && session_->state() == AlarmSession::State::Ringing)
        return true;
    const std::optional<NextRing> next = nextRingAt(now);
    return next && AlarmRule::localMs(next->moment) - AlarmRule::localMs(now) < kStayAwakeMs;
}

std::optional<NextRing> AlarmEngine::nextRingAt(const LocalDateTime& now) const {
    const auto rows = [this](int weekday) { return schedule_.row(weekday); };
    const std::optional<LocalDateTime> snooze = session_ ? session_->snoozeMoment() : std::nullopt;
    return nextRing(rows, snooze, now);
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
        emit nextAlarmChanged();
        emit sessionChanged();
    });
    connect(session, &AlarmSession::silenced, this, &AlarmEngine::nextAlarmChanged);
    connect(session, &AlarmSession::missed, this, &AlarmEngine::report);
    connect(session, &AlarmSession::silenced, this, &AlarmEngine::sessionChanged);
    connect(session, &AlarmSession::finished, this, [this, session] {
        if (session_ == session)
            session_ = nullptr;
        session->deleteLater();
        emit nextAlarmChanged();
        emit sessionChanged();
    });
    session->ring(moment, now);
}

// The status bar shows what no notification service took; the engine may be
// gone by the time the service's failure is known.
void AlarmEngine::report(const QString& text) {
    emit missedAlarm(text);
    parts_.notifier->notify(text.toStdString(), [engine = QPointer<AlarmEngine>(this), text] {
        if (engine)
            emit engine->statusMessage(text);
    });
}
