#pragma once

#include "alarm/alarm_setup.h"
#include "core/local_time.h"
#include "platform/mixer.h"
#include "platform/monotonic_clock.h"
#include "platform/notifier.h"
#include "platform/player_launcher.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

// One alarm from the moment it rings until it is stopped: it starts the
// player, starts it again each time it ends after a whole pass, sounds the
// alarm tone when the player cannot play (so an alarm is never silent),
// unmutes the output and fades the volume in, puts the output's volume and
// mute back as they were once the ring is over, shows a desktop notification
// with Snooze and Stop while it rings, snoozes and rings again, and ends by
// itself after the ring time.
//
// It keeps no timers that matter: every time-based step happens in tick(),
// which the clock calls every tick. Its durations are measured on the
// monotonic clocks (see monotonic_clock.h for which one each), so neither a
// wall clock set forward or back nor a change of daylight saving lengthens or
// shortens them; the wall clock only names the moments the windows show.
class AlarmSession : public QObject {
    Q_OBJECT
  public:
    enum class State { Idle, Ringing, Snoozed, Finished };

    // A player that ends with status 0 sooner than this after its start
    // handed the file to an instance of itself that was running already;
    // sooner still for a playlist that plays for less than twice as long.
    static constexpr std::chrono::milliseconds kWatch = std::chrono::seconds(10);
    // A player is started again at most once in this time.
    static constexpr std::chrono::milliseconds kStartGap = std::chrono::seconds(1);
    static constexpr std::chrono::milliseconds kToneLimit = std::chrono::minutes(10);
    static constexpr int kMaxRingMinutes = 180;

    AlarmSession(const AlarmParts& parts, AlarmSetup setup, QObject* parent = nullptr);
    ~AlarmSession() override;

    // Rings for the alarm `moment` (what the window shows). Emits rang() once
    // the player or the tone is under way.
    void ring(const LocalDateTime& moment);
    // `now` is the wall clock's reading, which names a snooze's moment.
    void tick(const LocalDateTime& now);
    // Stop: closes the player's window, ends the players started, silences
    // the tone, cancels a pending snooze. Finishes the session.
    void stop();
    // Silences everything as Stop does and rings again after the snooze time.
    void snooze();
    // The user moved a volume bar: a fade-in ends at the bars' new setting.
    void volumeBarsMoved(std::uint32_t volume);

    State state() const { return state_; }
    const AlarmSetup& setup() const { return setup_; }
    LocalDateTime moment() const { return moment_; }
    // Why the player stays silent and the tone sounds; empty while all is well.
    QString reason() const { return reason_; }
    // When a snooze rings again, on the wall clock as it runs now; nothing
    // unless snoozed.
    std::optional<LocalDateTime> snoozeMoment() const;

  signals:
    void rang();
    void reasonChanged(const QString& reason);
    // Snoozed: the ringing is over for now.
    void silenced();
    void finished();
    // The snooze's moment passed while the machine slept past the grace.
    void missed(const QString& text);

  private:
    void launch();
    void watchPlayer();
    void onPlayerEnd(const PlayerEnd& end, AwakeTime started);
    void restartWhenDue();
    void handedOver();
    std::chrono::milliseconds passDone() const;
    void tickSnoozed(const LocalDateTime& now);
    std::int64_t snoozeLocalMs(const LocalDateTime& now) const;
    void showNotice();
    void withdrawNotice();
    void onNoticeAction(const std::string& key);
    void fail(const QString& reason);
    void applyFade();
    void endFade(std::uint32_t volume);
    void restoreOutput();
    void silence();
    void finish();

    struct Watch {
        PlayerId id;
        AwakeTime started;
    };
    struct Fade {
        AwakeTime started;
        std::chrono::milliseconds length;
        int steps;
        int step;
    };
    // A pending snooze: when it rings on the boot clock, the boot clock at the
    // previous tick (a sleep past the grace misses it, as it does an alarm),
    // and where both clocks stood when it was snoozed, to name its moment.
    struct Snooze {
        BootTime due;
        BootTime lastTick;
        BootTime snoozedAt;
        std::int64_t snoozedAtLocalMs;
    };

    AlarmParts parts_;
    AlarmSetup setup_;
    State state_ = State::Idle;
    LocalDateTime moment_;
    QString reason_;
    BootTime rang_;
    std::optional<BootTime> toneStarted_;
    std::optional<Watch> watch_;
    // How long one pass of the playlist plays, worked out when the alarm rings;
    // none when that cannot be told.
    std::optional<std::chrono::milliseconds> pass_;
    // When a player that went through its playlist starts again.
    std::optional<AwakeTime> restartAt_;
    std::optional<Fade> fade_;
    // The output's volume and mute as the user had them before the ring.
    std::optional<MixerLevels> userLevels_;
    std::optional<Snooze> snooze_;
    NoticeId notice_ = 0;
    // Steps a fade-in between clock ticks, so it keeps its steps when the
    // clock ticks seldom; it only calls tick() with the clock's reading.
    QTimer fadeTimer_;
};
