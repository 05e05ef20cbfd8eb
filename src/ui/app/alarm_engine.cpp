#include "ui/app/alarm_engine.h"

#include "core/alarm_text.h"
#include "core/next_alarm.h"
#include "platform/notifier.h"
#include "ui/app/alarm_session.h"

AlarmEngine::AlarmEngine(const AlarmParts& parts, const AlarmSchedule& schedule, QObject* parent)
    : QObject(parent), parts_(parts), schedule_(schedule), rule_(parts.clock->now()) {}

namespace {

// The names of the listed alarms among `refs`, those without one left out.
std::vector<std::string> namesOf(const std::vector<AlarmRef>& refs,
                                 const std::vector<Alarm>& alarms) {
    std::vector<std::string> names;
    for (const AlarmRef& ref : refs)
        if (ref.kind == AlarmRef::Kind::Listed && ref.index < static_cast<int>(alarms.size()) &&
            !alarms[static_cast<std::size_t>(ref.index)].name.empty())
            names.push_back(alarms[static_cast<std::size_t>(ref.index)].name);
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

void AlarmEngine::tick(const LocalDateTime& now) {
    if (session_)
        session_->tick(now);
    const AlarmTick tick = rule_.check(
        now, [this](int weekday) { return schedule_.row(weekday); },
        [this] { return schedule_.alarms(); });
    if (!tick.fired && tick.missed.empty())
        return;
    const std::vector<Alarm> alarms = schedule_.alarms();
    for (std::size_t i = 0; i < tick.missed.size(); ++i)
        report(QString::fromStdString(
            missedAlarmText(tick.missed[i], joined(namesOf(tick.missedBy[i], alarms)))));
    if (tick.fired)
        startSession(setupFor(tick.firedBy, alarms, tick.fired->weekday), *tick.fired, now);
    finishOnceAlarms(tick, alarms);
}

// Alarms due together ring once, with the first one's playlist (the weekday
// row's, else the first listed alarm's).
AlarmSetup AlarmEngine::setupFor(const std::vector<AlarmRef>& refs,
                                 const std::vector<Alarm>& alarms, int weekday) const {
    AlarmSetup setup = schedule_.setup(weekday);
    if (!refs.empty() && refs.front().kind == AlarmRef::Kind::Listed &&
        refs.front().index < static_cast<int>(alarms.size()))
        setup.playlistPath = alarms[static_cast<std::size_t>(refs.front().index)].playlist;
    setup.alarmNames = namesOf(refs, alarms);
    return setup;
}

void AlarmEngine::finishOnceAlarms(const AlarmTick& tick, const std::vector<Alarm>& alarms) {
    std::vector<AlarmRef> done = tick.firedBy;
    for (const std::vector<AlarmRef>& refs : tick.missedBy)
        done.insert(done.end(), refs.begin(), refs.end());
    for (const AlarmRef& ref : done)
        if (ref.kind == AlarmRef::Kind::Listed && ref.index < static_cast<int>(alarms.size()) &&
            alarms[static_cast<std::size_t>(ref.index)].once())
            emit onceAlarmDone(ref.index);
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
        nextAlarm([this](int weekday) { return schedule_.row(weekday); }, now, schedule_.alarms());
    if (const std::optional<LocalDateTime> snooze =
            session_ ? session_->snoozeMoment() : std::nullopt;
        snooze && (!next || AlarmRule::localMs(*snooze) < AlarmRule::localMs(*next)))
        next = snooze;
    return QString::fromStdString(::nextAlarmText(next));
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
