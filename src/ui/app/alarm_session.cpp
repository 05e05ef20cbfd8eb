#include "ui/app/alarm_session.h"

#include "core/fade_ramp.h"
#include "core/pass_time.h"
#include "core/playable.h"
#include "core/time_units.h"
#include "platform/alarm_tone.h"
#include "platform/mixer.h"
#include "platform/notifier.h"
#include "platform/player_stop.h"
#include "ui/app/log_categories.h"
#include "ui/app/player_failure_text.h"
#include "ui/support/moment_text.h"
#include "ui/support/problem_text.h"

#include <QFileInfo>
#include <QPointer>
#include <algorithm>

namespace {
constexpr int kFadeTimerFloorMs = 50;
const char* const kSnoozeAction = "snooze";
const char* const kStopAction = "stop";

// How long one pass of the playlist plays, summed no further than telling a
// pass from a hand-off needs (see passDoneMs).
std::optional<std::int64_t> passMsOf(const std::string& playlist) {
    const std::optional<int> seconds =
        passSeconds(playlist, static_cast<int>(2 * AlarmSession::kWatchMs / 1000));
    if (!seconds)
        return std::nullopt;
    return *seconds * 1000LL;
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
    return localDateTimeAt(snooze_->moment());
}

void AlarmSession::advance(const LocalDateTime& now) {
    const std::int64_t nowMs = AlarmRule::localMs(now);
    if (lastNowMs_)
        elapsedMs_ += std::max<std::int64_t>(0, nowMs - *lastNowMs_);
    lastNowMs_ = nowMs;
}

void AlarmSession::ring(const LocalDateTime& moment, const LocalDateTime& now) {
    qCInfo(lcAlarm).noquote() << "Ringing for" << logMomentText(moment) << "at"
                              << logMomentText(now);
    advance(now);
    state_ = State::Ringing;
    moment_ = moment;
    rangMs_ = elapsedMs_;
    reason_.clear();
    toneStartedMs_.reset();
    snooze_.reset();
    restartAtMs_.reset();
    passMs_ = passMsOf(setup_.playlistPath);
    userLevels_ = parts_.mixer->levels();
    if (setup_.fadeSeconds > 0) {
        const int steps = fadeSteps(setup_.fadeSeconds);
        fade_ = Fade{elapsedMs_, setup_.fadeSeconds * 1000LL, steps, 0};
        parts_.mixer->setVolume(0);
        fadeTimer_.start(std::max<int>(kFadeTimerFloorMs, setup_.fadeSeconds * 1000 / steps));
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
    watch_ = Watch{start.id, elapsedMs_};
}

void AlarmSession::tick(const LocalDateTime& now) {
    advance(now);
    if (state_ == State::Snoozed) {
        const MomentOutcome outcome = snooze_->tick(now);
        if (outcome == MomentOutcome::Fired) {
            ring(localDateTimeAt(snooze_->moment()), now);
        } else if (outcome == MomentOutcome::Missed) {
            qCInfo(lcAlarm).noquote()
                << "Missed the snooze of" << logMomentText(localDateTimeAt(snooze_->moment()));
            emit missed(missedAlarmDisplayText(localDateTimeAt(snooze_->moment())));
            finish();
        }
        return;
    }
    if (state_ != State::Ringing)
        return;
    if (elapsedMs_ - rangMs_ >= setup_.ringMinutes * kMinuteMs) {
        qCInfo(lcAlarm) << "Rang for" << setup_.ringMinutes << "minutes: the ring ends";
        stop();
        return;
    }
    watchPlayer();
    applyFade();
    if (toneStartedMs_ && elapsedMs_ - *toneStartedMs_ >= kToneLimitMs) {
        parts_.tone->stop();
        toneStartedMs_.reset();
    }
}

void AlarmSession::watchPlayer() {
    if (restartAtMs_) {
        restartWhenDue();
        return;
    }
    if (!watch_)
        return;
    const std::optional<PlayerEnd> end = parts_.launcher->endOf(watch_->id);
    if (!end)
        return;
    const std::int64_t startedMs = watch_->startedMs;
    watch_.reset();
    onPlayerEnd(*end, startedMs);
}

// A player that ends with status 0 after a whole pass starts again on the
// same playlist, until the alarm is stopped or snoozed. One that ends with
// status 0 far sooner handed the file to an instance already running, which
// plays it: it is not started again. A failure status or a signal means the
// alarm may be silent, so the tone sounds.
void AlarmSession::onPlayerEnd(const PlayerEnd& end, std::int64_t startedMs) {
    if (end.failed()) {
        fail(endFailureText(setup_.playerPath, end));
    } else if (end.ranMs >= passDoneMs()) {
        restartAtMs_ = startedMs + kStartGapMs;
        restartWhenDue();
    } else {
        handedOver();
    }
}

void AlarmSession::restartWhenDue() {
    if (elapsedMs_ < *restartAtMs_)
        return;
    restartAtMs_.reset();
    launch();
}

// Each file's time is rounded to the second, so a pass plays at least half
// its reckoned time; one reckoned at twice kWatchMs or more, or not at all,
// is told by kWatchMs.
std::int64_t AlarmSession::passDoneMs() const {
    return passMs_ ? std::min(*passMs_ / 2, kWatchMs) : kWatchMs;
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
    toneStartedMs_ = elapsedMs_;
    emit reasonChanged(reason_);
}

void AlarmSession::applyFade() {
    if (!fade_)
        return;
    const int step = fadeStep(elapsedMs_ - fade_->startedMs, fade_->lengthMs, fade_->steps);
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
    toneStartedMs_.reset();
    watch_.reset();
    restartAtMs_.reset();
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
    const LocalDateTime now = parts_.clock->now();
    advance(now);
    snooze_.emplace(AlarmRule::localMs(now) + setup_.snoozeMinutes * kMinuteMs, now);
    qCInfo(lcAlarm).noquote() << "Snoozed until"
                              << logMomentText(localDateTimeAt(snooze_->moment()));
    state_ = State::Snoozed;
    emit silenced();
}

void AlarmSession::finish() {
    snooze_.reset();
    state_ = State::Finished;
    emit finished();
}
