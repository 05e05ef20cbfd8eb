/*
 * Drives the alarms from clock ticks: each tick goes to the current session first, then to the
 * rule, which tells what fired and what was missed. A fired moment starts a session that plays the
 * alarm, while missed ones are only reported. session_ points to the one current session or is
 * null, and starting another stops it first. The schedule is asked anew at each use, so its edits
 * count at once.
 */
#include "ui/app/alarm_engine.h"

#include "core/idle_wake.h"
#include "core/next_alarm.h"
#include "platform/notifier.h"
#include "ui/app/alarm_session.h"
#include "ui/support/moment_text.h"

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
    // The comma depends on the text so far being non-empty, which fits because namesOf() drops
    // empty names: "Gym" and "Bus" give "Gym, Bus".
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

void AlarmEngine::tick(const LocalDateTime& now) {
    // A session that ends in this tick clears session_ through its finished signal before the rule
    // can start a new one.
    if (session_)
        session_->tick(now);
    const AlarmTick tick = rule_.check(
        now, [this](int weekday) { return schedule_.row(weekday); },
        [this] { return schedule_.alarms(); });
    // Most of the work below, and the nextAlarmChanged signal, is spared on a tick where nothing
    // came due.
    if (!tick.fired && tick.missed.empty())
        return;
    // One copy serves the names, the playlist and the once-alarms, so the indexes keep their
    // meaning even if a signal handler changes the schedule meanwhile.
    const std::vector<Alarm> alarms = schedule_.alarms();
    for (std::size_t i = 0; i < tick.missed.size(); ++i)
        report(missedAlarmDisplayText(
            tick.missed[i], QString::fromStdString(joined(namesOf(tick.missedBy[i], alarms)))));
    // A started session announces nextAlarmChanged itself when it rings; with only missed alarms
    // it has to be sent here.
    if (tick.fired)
        startSession(setupFor(tick.firedBy, alarms, tick.fired->weekday), *tick.fired, now);
    else
        emit nextAlarmChanged();
    finishOnceAlarms(tick, alarms);
}

// Alarms due together ring once, with the first one's playlist (the weekday
// row's, else the first listed alarm's).
AlarmSetup AlarmEngine::setupFor(const std::vector<AlarmRef>& refs,
                                 const std::vector<Alarm>& alarms, int weekday) const {
    // Everything but the playlist and the names stays as the weekday's setup gives it, for listed
    // alarms too.
    AlarmSetup setup = schedule_.setup(weekday);
    if (!refs.empty() && refs.front().kind == AlarmRef::Kind::Listed &&
        refs.front().index < static_cast<int>(alarms.size()))
        setup.playlistPath = alarms[static_cast<std::size_t>(refs.front().index)].playlist;
    setup.alarmNames = namesOf(refs, alarms);
    return setup;
}

// A missed once-alarm is as finished as one that rang, so both lists are gone through.
void AlarmEngine::finishOnceAlarms(const AlarmTick& tick, const std::vector<Alarm>& alarms) {
    std::vector<AlarmRef> done = tick.firedBy;
    for (const std::vector<AlarmRef>& refs : tick.missedBy)
        done.insert(done.end(), refs.begin(), refs.end());
    for (const AlarmRef& ref : done)
        if (ref.kind == AlarmRef::Kind::Listed && ref.index < static_cast<int>(alarms.size()) &&
            alarms[static_cast<std::size_t>(ref.index)].once())
            emit onceAlarmDone(ref.index);
}

// The session is given the row's own moment but rings at once. The rule is not involved, here or
// in testListedAlarm(), so a test never reports a once-alarm as done.
void AlarmEngine::testAlarm(int weekday) {
    const LocalDateTime now = parts_.clock->now();
    startSession(schedule_.setup(weekday), rowMoment(weekday, schedule_.row(weekday), now), now);
}

void AlarmEngine::testListedAlarm(int index) {
    const std::vector<Alarm> alarms = schedule_.alarms();
    if (index < 0 || index >= static_cast<int>(alarms.size()))
        return;
    const LocalDateTime now = parts_.clock->now();
    startSession(setupFor({AlarmRef{AlarmRef::Kind::Listed, index}}, alarms, now.weekday), now,
                 now);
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
    // The + 1 makes the time left strictly less than kStayAwakeMs: were that 600000, a ring at
    // 1000000 would give 400001, with 599999 left. The lead in nextLookMs() has to match.
    return AlarmRule::localMs(next->moment) - kStayAwakeMs + 1;
}

std::int64_t AlarmEngine::nextLookMs(const LocalDateTime& now) const {
    IdleWatch watch;
    // The computer stays awake from less than kStayAwakeMs before: stayAwakeFromMs().
    watch.leadMs = kStayAwakeMs - 1;
    // snoozeMoment() is empty unless the session is snoozed, so a ringing one leaves watch.snooze
    // unset.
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

void AlarmEngine::startSession(AlarmSetup setup, const LocalDateTime& moment,
                               const LocalDateTime& now) {
    // stop() emits finished, whose handler below sets session_ to null, hence the local pointer.
    // That handler calls deleteLater() as well, which Qt allows more than once.
    if (AlarmSession* previous = session_) {
        previous->stop();
        previous->deleteLater();
    }
    auto* session = new AlarmSession(parts_, std::move(setup), this);
    session_ = session;
    connect(session, &AlarmSession::rang, this, [this, session] {
        // The window is asked for first, before the listeners that refresh the next alarm and the
        // stay-awake state.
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
        // The signal comes from inside the session's own method, so deleting it directly would
        // pull the object away while it still runs.
        session->deleteLater();
        emit nextAlarmChanged();
        emit sessionChanged();
    });
    // ring() emits rang before it returns, so the connections and session_ must be in place by
    // now; otherwise no window would open.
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
