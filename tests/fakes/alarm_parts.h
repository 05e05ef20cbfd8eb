#pragma once
// Stand-ins for everything an alarm reaches outside the program (the clock, the player, the
// output's volume, the tone, notifications, the wall-clock alarm), on Qt Core alone.

#include "alarm/alarm_setup.h"
#include "core/alarm_rule.h"
#include "core/local_moments.h"
#include "core/local_time.h"
#include "platform/alarm_tone.h"
#include "platform/mixer.h"
#include "platform/monotonic_clock.h"
#include "platform/notifier.h"
#include "platform/player_launcher.h"
#include "platform/player_windows.h"
#include "platform/wall_clock_alarm.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A clock that shows whatever the test sets.
class SetClock : public Clock {
  public:
    LocalDateTime time;
    LocalDateTime now() const override { return time; }
    // Moves the clock on by `ms` (back when negative).
    void Advance(std::int64_t ms) { time = localDateTimeAt(AlarmRule::localMs(time) + ms); }
    // A day of December 2026: 2026-12-14 is a Monday (weekday 2).
    void Set(int day, int hour, int minute, int second, int ms = 0) {
        time = At(day, hour, minute, second, ms);
    }
};

// The machine's monotonic clocks as the test sets them: Pass() moves both, as
// time passes on a machine awake, Sleep() the boot clock only, as time passes
// on a machine asleep. Following a wall clock instead (Follow()), both move by
// each forward step that clock took since either was last read, and by
// nothing for a step back: time passes as on a machine whose clock nobody
// sets, for tests that move the wall clock alone.
class SetMonotonicClock : public MonotonicClock {
  public:
    AwakeTime awakeNow() const override {
        CatchUp();
        return awake_;
    }
    BootTime bootNow() const override {
        CatchUp();
        return boot_;
    }
    void Pass(std::chrono::milliseconds time) {
        awake_ += time;
        boot_ += time;
    }
    void Sleep(std::chrono::milliseconds time) { boot_ += time; }
    // Follows `wall` from its reading now on; none: stands still until set.
    void Follow(const SetClock* wall) {
        wall_ = wall;
        if (wall_)
            lastWallMs_ = AlarmRule::localMs(wall_->time);
    }

  private:
    void CatchUp() const {
        if (!wall_)
            return;
        const std::int64_t wallMs = AlarmRule::localMs(wall_->time);
        const std::chrono::milliseconds step(std::max<std::int64_t>(0, wallMs - lastWallMs_));
        lastWallMs_ = wallMs;
        awake_ += step;
        boot_ += step;
    }

    // Some hours after the machine started, having slept a while already.
    mutable AwakeTime awake_{std::chrono::hours(5)};
    mutable BootTime boot_{std::chrono::hours(7)};
    const SetClock* wall_ = nullptr;
    mutable std::int64_t lastWallMs_ = 0;
};

// Records the argument vectors it was asked to start. A start fails with
// `failWith` when that is set; the test decides how a started player ended by
// filling `ends` (player ids count from 1). With a `clock`, a player runs by
// its awake clock from its start until its end is first looked at, which sets
// the end's `ran`. `instances` are the players that run elsewhere.
class RecordedLauncher : public PlayerLauncher {
  public:
    std::vector<std::vector<std::string>> started;
    int stops = 0;
    int failWith = 0;
    std::map<PlayerId, PlayerEnd> ends;
    std::vector<std::string> instances;
    const MonotonicClock* clock = nullptr;
    PlayerStart start(const std::vector<std::string>& argv) override {
        if (failWith != 0)
            return PlayerStart{0, failWith};
        started.push_back(argv);
        if (clock)
            startedAt_[started.size()] = clock->awakeNow();
        return PlayerStart{started.size(), 0};
    }
    std::optional<PlayerEnd> endOf(PlayerId id) const override {
        const auto end = ends.find(id);
        if (end == ends.end())
            return std::nullopt;
        if (clock && !seen_.count(id))
            seen_[id] = clock->awakeNow() - startedAt_.at(id);
        PlayerEnd seen = end->second;
        seen.ran = clock ? seen_.at(id) : seen.ran;
        return seen;
    }
    void stopAll() override { ++stops; }
    bool instanceRunning(const std::string& path) const override {
        return std::find(instances.begin(), instances.end(), path) != instances.end();
    }

  private:
    std::map<PlayerId, AwakeTime> startedAt_;
    mutable std::map<PlayerId, std::chrono::milliseconds> seen_;
};

// An output whose `volume` and `muted` the test sets as a user would. Records
// the volumes set and, for each unmute, how many volumes had been set before
// it; restore() puts the two back and counts.
class RecordedMixer : public Mixer {
  public:
    std::uint32_t volume = 0;
    bool muted = false;
    std::vector<std::uint32_t> volumes;
    std::vector<std::size_t> unmutes;
    int restores = 0;
    void setVolume(std::uint32_t set) override {
        volumes.push_back(set);
        volume = set;
    }
    void unmute() override {
        unmutes.push_back(volumes.size());
        muted = false;
    }
    std::optional<MixerLevels> levels() const override {
        return MixerLevels{{{"Master", 0, long(volume), !muted}}};
    }
    void restore(const MixerLevels& levels) override {
        volume = std::uint32_t(levels.channels.at(0).level.value());
        muted = !levels.channels.at(0).on.value();
        ++restores;
    }
};

// An alarm tone that only records whether it sounds.
class RecordedTone : public AlarmTone {
  public:
    int starts = 0;
    bool on = false;
    void start() override {
        starts += on ? 0 : 1;
        on = true;
    }
    void stop() override { on = false; }
    bool playing() const override { return on; }
};

// Records the notifications asked for; a plain one is taken as `answers`
// says. Notices stay in `notices` until withdrawn; `invoke` presses an
// action's button on the one on show.
class RecordedNotifier : public Notifier {
  public:
    struct Shown {
        NoticeId id;
        Notice notice;
        std::function<void(const std::string&)> onAction;
    };
    std::vector<std::string> shown;
    bool answers = true;
    std::vector<Shown> notices;
    int withdrawn = 0;
    void notify(const std::string& summary, std::function<void()> unanswered) override {
        shown.push_back(summary);
        if (!answers && unanswered)
            unanswered();
    }
    NoticeId show(const Notice& notice, std::function<void(const std::string&)> onAction) override {
        notices.push_back({++lastId_, notice, std::move(onAction)});
        return lastId_;
    }
    void withdraw(NoticeId id) override {
        const auto gone = std::find_if(notices.begin(), notices.end(),
                                       [id](const Shown& s) { return s.id == id; });
        if (gone != notices.end()) {
            notices.erase(gone);
            ++withdrawn;
        }
    }
    void invoke(const std::string& key) {
        const auto onAction = notices.at(0).onAction;
        onAction(key);
    }

  private:
    NoticeId lastId_ = 0;
};

// A wall-clock alarm that the test sets off as the kernel would: it keeps the
// instant armed and counts the arms.
class RecordedWallClock : public WallClockAlarm {
  public:
    std::optional<std::int64_t> armedAt; // milliseconds since the epoch
    int arms = 0;
    void arm(std::int64_t epochMs) override {
        armedAt = epochMs;
        ++arms;
    }
    void disarm() override { armedAt.reset(); }
    void setHandler(std::function<void(Wake)> handler) override { handler_ = std::move(handler); }
    // The armed instant as this process's local clock shows it.
    std::optional<LocalDateTime> ArmedLocal() const {
        if (!armedAt)
            return std::nullopt;
        const std::time_t seconds = static_cast<std::time_t>(*armedAt / 1000);
        std::tm tm{};
        localtime_r(&seconds, &tm);
        return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday + 1,
                             tm.tm_hour,        tm.tm_min,     tm.tm_sec,  int(*armedAt % 1000)};
    }
    // The instant came, or the clock was set: disarmed, the handler runs.
    void Fire(Wake wake) {
        armedAt.reset();
        if (handler_)
            handler_(wake);
    }

  private:
    std::function<void(Wake)> handler_;
};

class RecordedWindows : public PlayerWindows {
  public:
    QStringList calls;
    void closeWindow(const std::string& title) override {
        calls << "close " + QString::fromStdString(title);
    }
    void moveToBottom(const std::string& title, int x, int y) override {
        calls << QStringLiteral("move %1 %2 %3").arg(QString::fromStdString(title)).arg(x).arg(y);
    }
};

// Stand-ins for everything an alarm reaches outside the program, the clock set
// to Monday 2026-12-14 at 07:00; the monotonic clocks follow it.
struct AlarmStandIns {
    SetClock clock;
    SetMonotonicClock monotonic;
    RecordedLauncher launcher;
    RecordedWindows windows;
    RecordedMixer mixer;
    RecordedTone tone;
    RecordedNotifier notifier;

    AlarmStandIns() {
        clock.Set(14, 7, 0, 0);
        monotonic.Follow(&clock);
        launcher.clock = &monotonic;
    }
    AlarmParts parts() {
        return {&clock, &monotonic, &launcher, &windows, &mixer, &tone, &notifier};
    }
};
