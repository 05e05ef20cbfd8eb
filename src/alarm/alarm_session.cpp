#include "alarm/alarm_session.h"

#include "alarm/log_categories.h"
#include "core/alarm_rule.h"
#include "core/fade_ramp.h"
#include "core/local_zone.h"
#include "core/pass_time.h"
#include "core/playable.h"
#include "platform/alarm_tone.h"
#include "platform/mixer.h"
#include "platform/notifier.h"
#include "platform/player_stop.h"
#include "texts/moment_text.h"
#include "texts/player_failure_text.h"
#include "texts/problem_text.h"

#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace {
using std::chrono::milliseconds;

constexpr milliseconds kFadeTimerFloor(50);
// How far the wall clock may part from the boot clock while a snooze waits
// before its moment is named anew from the wall clock: more than the two
// readings' rounding apart, less than a setting of the clock worth showing.
constexpr milliseconds kWallClockStep = std::chrono::seconds(1);
const char* const kSnoozeAction = "snooze";
const char* const kStopAction = "stop";

// How long one pass of the playlist plays, summed no further than telling a
// pass from a hand-off needs (see passDone).
std::optional<milliseconds> passOf(const std::string& playlist) {
    const auto enough = std::chrono::duration_cast<std::chrono::seconds>(2 * AlarmSession::kWatch);
    const std::optional<int> seconds = passSeconds(playlist, static_cast<int>(enough.count()));
    if (!seconds)
        return std::nullopt;
    return std::chrono::seconds(*seconds);
}

// A snooze follows the rule of the alarms' moments, on the boot clock.
MomentOutcome judgeOnBootClock(BootTime moment, BootTime previous, BootTime current) {
    const auto ms = [](BootTime t) { return t.time_since_epoch().count(); };
    return judgeMoment(ms(moment), ms(previous), ms(current));
}

} // namespace

AlarmSession::AlarmSession(const AlarmParts& parts, AlarmSetup setup, QObject* parent)
    : QObject(parent), parts_(parts), setup_(std::move(setup)) {
    setup_.snoozeMinutes = std::clamp(setup_.snoozeMinutes, 1, 60);
    setup_.ringMinutes = std::clamp(setup_.ringMinutes, 1, kMaxRingMinutes);
    connect(&fadeTimer_, &QTimer::timeout, this, [this] { tick(parts_.clock->now()); });
}

AlarmSession::~AlarmSession() {
    if (state_ == State::Ringing) {
        parts_.tone->stop();
        restoreOutput();
    }
    withdrawNotice();
}

std::optional<LocalDateTime> AlarmSession::snoozeMoment() const {
    if (state_ != State::Snoozed || !snooze_)
        return std::nullopt;
    return localDateTimeAt(snoozeLocalMs(parts_.clock->now()));
}

// Where the wall clock stands, at its reading `now`, when the boot clock
// reaches the snooze: while the wall clock keeps pace with the boot clock,
// the moment reckoned when it was snoozed, so that the readings' rounding
// never moves it; once the wall clock was set or daylight saving changed, the
// time left added to the wall clock's reading.
std::int64_t AlarmSession::snoozeLocalMs(const LocalDateTime& now) const {
    const BootTime boot = parts_.monotonic->bootNow();
    const std::int64_t nowLocalMs = AlarmRule::localMs(now);
    const milliseconds wallPassed(nowLocalMs - snooze_->snoozedAtLocalMs);
    if (std::chrono::abs(wallPassed - (boot - snooze_->snoozedAt)) < kWallClockStep)
        return snooze_->snoozedAtLocalMs + (snooze_->due - snooze_->snoozedAt).count();
    return nowLocalMs + (snooze_->due - boot).count();
}

void AlarmSession::ring(const LocalDateTime& moment) {
    qCInfo(lcAlarm).noquote() << "Ringing for" << logMomentText(moment) << "at"
                              << logMomentText(parts_.clock->now());
    state_ = State::Ringing;
    moment_ = moment;
    rang_ = parts_.monotonic->bootNow();
    reason_.clear();
    toneStarted_.reset();
    snooze_.reset();
    restartAt_.reset();
    pass_ = passOf(setup_.playlistPath);
    userLevels_ = parts_.mixer->levels();
    if (setup_.fadeSeconds > 0) {
        const int steps = fadeSteps(setup_.fadeSeconds);
        const milliseconds length = std::chrono::seconds(setup_.fadeSeconds);
        fade_ = Fade{parts_.monotonic->awakeNow(), length, steps, 0};
        parts_.mixer->setVolume(0);
        fadeTimer_.start(std::max(kFadeTimerFloor, length / steps));
    }
    parts_.mixer->unmute();
    launch();
    showNotice();
    emit rang();
}

void AlarmSession::launch() {
    if (const std::optional<Unplayable> why = whyUnplayable(setup_.playlistPath)) {
        fail(unplayableText(*why));
        return;
    }
    if (setup_.playerPath.empty()) {
        fail(playerNotSetText());
        return;
    }
    const PlayerStart start = parts_.launcher->start({setup_.playerPath, setup_.playlistPath});
    if (!start.started()) {
        fail(startFailureText(setup_.playerPath, start.error));
        return;
    }
    qCInfo(lcPlayer).noquote() << "Started" << QString::fromStdString(setup_.playerPath) << "on"
                               << QString::fromStdString(setup_.playlistPath);
    watch_ = Watch{start.id, parts_.monotonic->awakeNow()};
}

void AlarmSession::tick(const LocalDateTime& now) {
    if (state_ == State::Snoozed) {
        tickSnoozed(now);
        return;
    }
    if (state_ != State::Ringing)
        return;
    const BootTime boot = parts_.monotonic->bootNow();
    if (boot - rang_ >= std::chrono::minutes(setup_.ringMinutes)) {
        qCInfo(lcAlarm) << "Rang for" << setup_.ringMinutes << "minutes: the ring ends";
        stop();
        return;
    }
    watchPlayer();
    applyFade();
    if (toneStarted_ && boot - *toneStarted_ >= kToneLimit) {
        parts_.tone->stop();
        toneStarted_.reset();
    }
}

// The snooze rings at the first tick that reaches it within the grace, and
// is reported missed when the first tick to reach it comes later (the machine
// slept); its moment is named on the wall clock as it runs now.
void AlarmSession::tickSnoozed(const LocalDateTime& now) {
    const BootTime boot = parts_.monotonic->bootNow();
    const MomentOutcome outcome = judgeOnBootClock(snooze_->due, snooze_->lastTick, boot);
    snooze_->lastTick = boot;
    if (outcome == MomentOutcome::Nothing)
        return;
    const LocalDateTime moment = localDateTimeAt(snoozeLocalMs(now));
    if (outcome == MomentOutcome::Fired) {
        ring(moment);
    } else {
        qCInfo(lcAlarm).noquote() << "Missed the snooze of" << logMomentText(moment);
        emit missed(missedAlarmDisplayText(moment));
        finish();
    }
}

void AlarmSession::watchPlayer() {
    if (restartAt_) {
        restartWhenDue();
        return;
    }
    if (!watch_)
        return;
    const std::optional<PlayerEnd> end = parts_.launcher->endOf(watch_->id);
    if (!end)
        return;
    const AwakeTime started = watch_->started;
    watch_.reset();
    onPlayerEnd(*end, started);
}

// A player that ends with status 0 after a whole pass starts again on the
// same playlist, until the alarm is stopped or snoozed. One that ends with
// status 0 far sooner handed the file to an instance already running, which
// plays it: it is not started again. A failure status or a signal means the
// alarm may be silent, so the tone sounds.
void AlarmSession::onPlayerEnd(const PlayerEnd& end, AwakeTime started) {
    if (end.failed()) {
        fail(endFailureText(setup_.playerPath, end));
    } else if (end.ran >= passDone()) {
        restartAt_ = started + kStartGap;
        restartWhenDue();
    } else {
        handedOver();
    }
}

void AlarmSession::restartWhenDue() {
    if (parts_.monotonic->awakeNow() < *restartAt_)
        return;
    restartAt_.reset();
    launch();
}

// Each file's time is rounded to the second, so a pass plays at least half
// its reckoned time; one reckoned at twice kWatch or more, or not at all, is
// told by kWatch.
milliseconds AlarmSession::passDone() const {
    return pass_ ? std::min(*pass_ / 2, kWatch) : kWatch;
}

// The file went to another instance of the player; with none left running,
// nothing plays it.
void AlarmSession::handedOver() {
    if (!parts_.launcher->instanceRunning(setup_.playerPath))
        fail(handOffFailureText(setup_.playerPath));
}

// The notification lets the user act on the alarm where its window cannot
// be seen: on a locked screen or another workspace.
void AlarmSession::showNotice() {
    withdrawNotice();
    const QString playlist =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(setup_.playlistPath))).fileName();
    Notice notice;
    notice.summary =
        tr("Alarm: %1").arg(ringingMomentDisplayText(moment_, setup_.ringingAlarms)).toStdString();
    notice.body = playlist.toStdString();
    notice.actions = {{kSnoozeAction, tr("Snooze").toStdString()},
                      {kStopAction, tr("Stop").toStdString()}};
    QPointer<AlarmSession> self(this);
    notice_ = parts_.notifier->show(notice, [self](const std::string& key) {
        if (self)
            self->onNoticeAction(key);
    });
}

void AlarmSession::withdrawNotice() {
    if (notice_ == 0)
        return;
    parts_.notifier->withdraw(notice_);
    notice_ = 0;
}

// The notification's buttons do what the alarm window's buttons do.
void AlarmSession::onNoticeAction(const std::string& key) {
    if (key == kSnoozeAction)
        snooze();
    else if (key == kStopAction && state_ == State::Ringing)
        stop();
}

void AlarmSession::fail(const QString& reason) {
    qCInfo(lcPlayer).noquote() << "Cannot play, the alarm tone sounds:" << reason;
    reason_ = reason;
    parts_.tone->start();
    toneStarted_ = parts_.monotonic->bootNow();
    emit reasonChanged(reason_);
}

void AlarmSession::applyFade() {
    if (!fade_)
        return;
    const milliseconds faded = parts_.monotonic->awakeNow() - fade_->started;
    const int step = fadeStep(faded.count(), fade_->length.count(), fade_->steps);
    if (step <= fade_->step)
        return;
    fade_->step = step;
    parts_.mixer->setVolume(fadeVolume(setup_.volume, step, fade_->steps));
    if (step == fade_->steps) {
        fade_.reset();
        fadeTimer_.stop();
    }
}

void AlarmSession::endFade(std::uint32_t volume) {
    if (!fade_)
        return;
    fade_.reset();
    fadeTimer_.stop();
    parts_.mixer->setVolume(volume);
}

// The ring is over: the output is as the user had it before. A fade under
// way ends there rather than at the bars.
void AlarmSession::restoreOutput() {
    if (!userLevels_)
        return;
    fade_.reset();
    fadeTimer_.stop();
    parts_.mixer->restore(*userLevels_);
    userLevels_.reset();
}

void AlarmSession::volumeBarsMoved(std::uint32_t volume) {
    setup_.volume = volume;
    endFade(volume);
}

void AlarmSession::silence() {
    if (state_ != State::Ringing)
        return;
    stopPlayers(*parts_.windows, *parts_.launcher);
    parts_.tone->stop();
    toneStarted_.reset();
    watch_.reset();
    restartAt_.reset();
    restoreOutput();
    endFade(setup_.volume);
    withdrawNotice();
}

void AlarmSession::stop() {
    if (state_ == State::Finished)
        return;
    qCInfo(lcAlarm) << "Stopped";
    silence();
    finish();
}

void AlarmSession::snooze() {
    if (state_ != State::Ringing)
        return;
    silence();
    const BootTime boot = parts_.monotonic->bootNow();
    snooze_ = Snooze{boot + std::chrono::minutes(setup_.snoozeMinutes), boot, boot,
                     AlarmRule::localMs(parts_.clock->now())};
    state_ = State::Snoozed;
    qCInfo(lcAlarm).noquote() << "Snoozed until" << logMomentText(*snoozeMoment());
    emit silenced();
}

void AlarmSession::finish() {
    snooze_.reset();
    state_ = State::Finished;
    emit finished();
}
