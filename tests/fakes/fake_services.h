#pragma once
// Stand-ins for everything the windows reach outside themselves, and a
// fixture that creates the four windows on them.

#include "fakes/alarm_parts.h"

#include "alarm/alarm_setup.h"
#include "alarm/alarm_ticker.h"
#include "app/window_set.h"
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
#include "widgets/directory_list_box.h"
#include "widgets/drive_combo_box.h"
#include "widgets/file_dialog.h"
#include "widgets/file_list_box.h"
#include "widgets/playlist_list.h"
#include "widgets/services.h"
#include "widgets/status_bar.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"
#include "windows/tag_editor.h"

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
