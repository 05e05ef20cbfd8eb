#include "alarm/alarm_engine.h"

#include "alarm/alarm_session.h"
#include "alarm/log_categories.h"
#include "core/idle_wake.h"
#include "core/local_zone.h"
#include "core/next_alarm.h"
#include "platform/notifier.h"
#include "texts/date_text.h"
#include "texts/moment_text.h"

#include <algorithm>

AlarmEngine::AlarmEngine(const AlarmParts& parts, const AlarmSchedule& schedule, QObject* parent)
    : QObject(parent), parts_(parts), schedule_(schedule), rule_(parts.clock->now()) {}

namespace {

// A listed alarm as the user knows it: by its name, or when it has none, by
// when it rings, as the setup window's list shows it ("Mon Wed Fri").
std::string labelOf(const Alarm& alarm) {
    return alarm.name.empty() ? alarmWhenText(alarm).toStdString() : alarm.name;
}

// Alarms are shown at the time they were set for. When daylight saving skipped
// one of them to the time of another, they differ: then the time they all ring
// is shown, and each alarm's own time beside its name.
LocalDateTime shownMoment(const LocalDateTime& setFor, const std::vector<RingingAlarm>& alarms) {
    const bool atSetTime = std::all_of(alarms.begin(), alarms.end(), [&](const RingingAlarm& a) {
        return a.hour == setFor.hour && a.minute == setFor.minute;
    });
    return atSetTime ? setFor : localDateTimeAt(shownLocalMs(localMsOf(setFor)));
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
        reportMissed(tick.missed[i], ringingAlarms(tick.missedBy[i], alarms));
    if (tick.fired) {
        AlarmSetup setup = setupFor(tick.firedBy, alarms, tick.fired->weekday);
        const LocalDateTime moment = shownMoment(*tick.fired, setup.ringingAlarms);
        startSession(std::move(setup), moment);
    } else {
        emit nextAlarmChanged();
    }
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
    setup.ringingAlarms = ringingAlarms(refs, alarms);
    return setup;
}

// Every alarm among `refs`, a weekday row by its weekday; a row alone goes
// unnamed, as the day shown with it names it.
std::vector<RingingAlarm> AlarmEngine::ringingAlarms(const std::vector<AlarmRef>& refs,
                                                     const std::vector<Alarm>& alarms) const {
    if (refs.size() == 1 && refs.front().kind == AlarmRef::Kind::WeekdayRow)
        return {};
    std::vector<RingingAlarm> ringing;
    for (const AlarmRef& ref : refs) {
        if (ref.kind == AlarmRef::Kind::WeekdayRow) {
            const AlarmRow row = schedule_.row(ref.index);
            ringing.push_back({dayText(ref.index).toStdString(), row.hour, row.minute});
        } else if (ref.index < static_cast<int>(alarms.size())) {
            const Alarm& alarm = alarms[static_cast<std::size_t>(ref.index)];
            ringing.push_back({labelOf(alarm), alarm.hour, alarm.minute});
        }
    }
    return ringing;
}

void AlarmEngine::reportMissed(const LocalDateTime& setFor,
                               const std::vector<RingingAlarm>& missed) {
    const LocalDateTime moment = shownMoment(setFor, missed);
    qCInfo(lcAlarm).noquote() << "Missed the alarm of" << logMomentText(setFor);
    report(
        missedAlarmDisplayText(moment, QString::fromStdString(ringingAlarmsText(missed, moment))));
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

void AlarmEngine::testAlarm(int weekday) {
    const LocalDateTime now = parts_.clock->now();
    startSession(schedule_.setup(weekday), rowMoment(weekday, schedule_.row(weekday), now));
}

void AlarmEngine::testListedAlarm(int index) {
    const std::vector<Alarm> alarms = schedule_.alarms();
    if (index < 0 || index >= static_cast<int>(alarms.size()))
        return;
    const LocalDateTime now = parts_.clock->now();
    startSession(setupFor({AlarmRef{AlarmRef::Kind::Listed, index}}, alarms, now.weekday), now);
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
    return nextRingDisplayText(nextRingAt(now), now);
}

std::optional<std::int64_t> AlarmEngine::stayAwakeFromMs(const LocalDateTime& now) const {
    const std::optional<NextRing> next = nextRingAt(now);
    if (!next)
        return std::nullopt;
    return AlarmRule::localMs(next->moment) - kStayAwakeMs + 1;
}

std::int64_t AlarmEngine::nextLookMs(const LocalDateTime& now) const {
    IdleWatch watch;
    // The computer stays awake from less than kStayAwakeMs before: stayAwakeFromMs().
    watch.leadMs = kStayAwakeMs - 1;
    if (session_)
        if (const std::optional<LocalDateTime> snooze = session_->snoozeMoment())
            watch.snooze = AlarmRule::localMs(*snooze);
    const auto rows = [this](int weekday) { return schedule_.row(weekday); };
    return nextLookMoment(rows, schedule_.alarms(), watch, AlarmRule::localMs(now));
}

bool AlarmEngine::ringsNow() const {
    return session_ && session_->state() == AlarmSession::State::Ringing;
}

std::optional<NextRing> AlarmEngine::nextRingAt(const LocalDateTime& now) const {
    const auto rows = [this](int weekday) { return schedule_.row(weekday); };
    const std::optional<LocalDateTime> snooze = session_ ? session_->snoozeMoment() : std::nullopt;
    return nextRing(rows, snooze, now, schedule_.alarms());
}

void AlarmEngine::startSession(AlarmSetup setup, const LocalDateTime& moment) {
    if (AlarmSession* previous = session_) {
        previous->stop();
        previous->deleteLater();
    }
    auto* session = new AlarmSession(parts_, std::move(setup), this);
    session_ = session;
    // What follows the session's state (the setup window's layer among them) changes before
    // the alarm's window shows, so that window is the last one raised.
    connect(session, &AlarmSession::rang, this, [this, session] {
        emit sessionChanged();
        emit nextAlarmChanged();
        emit ringing(session);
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
    session->ring(moment);
}

// The status bar shows what no notification service took; the engine may be
// gone by the time the service's failure is known.
void AlarmEngine::report(const QString& text) {
    parts_.notifier->notify(text.toStdString(), [engine = QPointer<AlarmEngine>(this), text] {
        if (engine)
            emit engine->statusMessage(text);
    });
}
