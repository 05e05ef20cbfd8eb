#pragma once
// Stand-ins for everything the windows reach outside themselves, and a
// fixture that creates the four windows on them.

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
#include "ui/app/alarm_setup.h"
#include "ui/app/alarm_ticker.h"
#include "ui/app/window_set.h"
#include "ui/support/file_dialog.h"
#include "ui/support/services.h"
#include "ui/widgets/directory_list_box.h"
#include "ui/widgets/drive_combo_box.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/playlist_list.h"
#include "ui/widgets/status_bar.h"
#include "ui/windows/about_dialog.h"
#include "ui/windows/main_window.h"
#include "ui/windows/setup_dialog.h"
#include "ui/windows/tag_editor.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtWidgets>
#include <algorithm>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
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

struct ShownMessage {
    QString caption;
    QString text;
    unsigned flags;
    QWidget* window = nullptr; // the window it was shown over
};

// Records message boxes instead of showing them.
class RecordedMessages : public MessageBoxes {
  public:
    std::vector<ShownMessage> shown;
    void show(QWidget* window, const QString& caption, const QString& text,
              unsigned flags) override {
        shown.push_back({caption, text, flags, window});
    }
    QStringList Texts() const {
        QStringList texts;
        for (const ShownMessage& m : shown)
            texts << m.text;
        return texts;
    }
};

// Answers file dialogs from a queue: a file name, or an empty entry for Cancel.
// Records each dialog it was asked to run.
class ScriptedDialogs : public FileDialogs {
  public:
    std::deque<std::optional<QString>> answers;
    std::vector<FileDialog> asked;
    std::optional<QString> run(QWidget*, const FileDialog& dialog) override {
        asked.push_back(dialog);
        if (answers.empty() || !answers.front()) {
            if (!answers.empty())
                answers.pop_front();
            return std::nullopt;
        }
        const QString answer = *answers.front();
        answers.pop_front();
        return answer;
    }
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

// Answers the close question as `keepRunningAnswer` says and counts the times asked.
class ScriptedCloseQuestion : public CloseQuestion {
  public:
    bool keepRunningAnswer = true;
    int asked = 0;
    bool keepRunning(QWidget*) override {
        ++asked;
        return keepRunningAnswer;
    }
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

// The program's window of a kind among the application's top-level windows,
// or none.
template <class Window> Window* existingWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget))
            return window;
    }
    return nullptr;
}

// The program's window of a kind, found among the application's top-level
// windows as a user would find it: the windows built after the main window's
// first frame are waited for, as a user waits for them. Stops the test when
// there is none.
template <class Window> Window* findWindow() {
    const QDeadlineTimer deadline(5000);
    Window* window = existingWindow<Window>();
    while (window == nullptr && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        window = existingWindow<Window>();
    }
    if (window == nullptr)
        qFatal("no %s window", Window::staticMetaObject.className());
    return window;
}
inline MainWindow* mainWindow() {
    return findWindow<MainWindow>();
}
inline SetupDialog* setupDialog() {
    return findWindow<SetupDialog>();
}
inline TagEditor* tagEditor() {
    return findWindow<TagEditor>();
}
inline AboutDialog* aboutDialog() {
    return findWindow<AboutDialog>();
}

// A control of a window by its object name; stops the test when there is none.
template <class Part> Part* partOf(const QWidget* window, const char* name) {
    Part* part = window->findChild<Part*>(QString::fromLatin1(name));
    if (part == nullptr)
        qFatal("no %s named %s", Part::staticMetaObject.className(), name);
    return part;
}

// The object name of a control in a day row of the setup window, as in
// "mondayHourSpin": weekday 1 = Sunday .. 7 = Saturday.
inline QByteArray DayPart(int weekday, const char* control) {
    static const char* const days[] = {"sunday",   "monday", "tuesday", "wednesday",
                                       "thursday", "friday", "saturday"};
    return QByteArray(days[weekday - 1]) + control;
}
template <class Part> Part* partOf(const QWidget* window, const QByteArray& name) {
    return partOf<Part>(window, name.constData());
}

// The four windows on stand-ins, with a temporary program directory (where
// REVEILLO.INI and README.RTF are looked for) and cache directory.
struct Harness : AlarmStandIns {
    QTemporaryDir programDir;
    QTemporaryDir configHome;
    QTemporaryDir cacheDir;
    RecordedMessages messages;
    ScriptedDialogs dialogs;
    ScriptedCloseQuestion closeQuestion;
    RecordedWallClock wallClock;
    Services services;

    std::unique_ptr<WindowSet> windowSet;

    Harness() {
        clock.Set(14, 6, 0, 0);
        services.clock = &clock;
        services.monotonic = &monotonic;
        services.messages = &messages;
        services.dialogs = &dialogs;
        services.launcher = &launcher;
        services.mixer = &mixer;
        services.windows = &windows;
        services.tone = &tone;
        services.notifier = &notifier;
        services.closeQuestion = &closeQuestion;
        services.programDir = programDir.path() + '/';
        services.settingsFile = programDir.filePath("REVEILLO.INI");
        services.releaseNotesFile = programDir.filePath("README.RTF");
        services.configHome = configHome.path();
        services.executable = QStringLiteral("/usr/bin/reveillo");
        services.cacheDir = cacheDir.path() + '/';
    }
    ~Harness() { windowSet.reset(); }

    // Writes a file into the program directory (REVEILLO.INI, README.RTF).
    void WriteProgramFile(const QString& name, const QByteArray& bytes) {
        QFile file(programDir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // A file of the program directory as it stands, or "<missing>".
    QByteArray ReadProgramFile(const QString& name) {
        QFile file(programDir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A settings file with a player path, so that start-up shows no setup window.
    void WritePlayerSettings(const QString& player = "/bin/true") {
        WriteProgramFile("REVEILLO.INI",
                         "[Reveillo v1.0]\r\nWinplay3Location=" + player.toUtf8() + "\r\n");
    }
    // Release notes beside the program, so that start-up reports no missing file.
    void WriteReadme() { WriteProgramFile("README.RTF", "{\\rtf1 Release notes}"); }
    void Create() { windowSet = std::make_unique<WindowSet>(services); }

    // The clock's seconds rest while nobody watches it; the ticker sleeps on
    // `wallClock` instead. Call before Create().
    void UseWallClock() { services.wallClock = &wallClock; }
    // Minimized, as a window manager does it.
    static void Minimize() {
        mainWindow()->setWindowState(mainWindow()->windowState() | Qt::WindowMinimized);
    }
    static void Restore() {
        mainWindow()->setWindowState(mainWindow()->windowState() & ~Qt::WindowMinimized);
    }
    // Time passes until `to` while nobody watches the clock: the program
    // wakes at each instant armed on the way, as the kernel would wake it.
    void SleepUntil(const LocalDateTime& to) {
        for (int wakes = 0; wakes < 100 && wallClock.armedAt &&
                            localMsOf(*wallClock.ArmedLocal()) <= localMsOf(to);
             ++wakes) {
            clock.time = *wallClock.ArmedLocal();
            wallClock.Fire(WallClockAlarm::Wake::Reached);
        }
        clock.time = to;
    }
    // The clock reaches `to` as the program meets it: a tick of the seconds
    // when they run, else the wake-ups armed on the way.
    void PassTo(const LocalDateTime& to) {
        if (windowSet->alarmTicker().secondsRunning()) {
            clock.time = to;
            mainWindow()->onClockTimeout();
        } else {
            SleepUntil(to);
        }
    }
};
