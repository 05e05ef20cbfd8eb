#pragma once

#include <QString>
#include <optional>

class AlarmTone;
class Clock;
class MonotonicClock;
class Notifier;
class PlayerLauncher;
class Mixer;
class PlayerWindows;
class FileDialog;
class QWidget;
class SleepWatch;
class WakeTimers;
class WallClockAlarm;

// Message box flags, with the values of the classic message box call.
enum MessageFlags : unsigned {
    MbOk = 0x00,
    MbIconStop = 0x10,
    MbIconInformation = 0x40,
};

// The application's message box, its answer never used. It belongs to the window
// that shows it: that window takes no input while it is up, every other window
// (the ringing alarm's, the tray icon's menu) does. A box of no window holds none.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    virtual void show(QWidget* window, const QString& caption, const QString& text,
                      unsigned flags) = 0;
};

// Runs a file dialog over `window`, which alone takes no input while it is up;
// returns the confirmed file name, or nothing when cancelled.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> run(QWidget* window, const FileDialog& dialog) = 0;
};

// Asks, when the main window is closed with an alarm set and the user has
// not chosen yet, whether Reveillo keeps running for its alarms. The question
// holds the main window only.
class CloseQuestion {
  public:
    virtual ~CloseQuestion() = default;
    // True for "Keep running in the background", false for "Quit".
    virtual bool keepRunning(QWidget* parent) = 0;
};

// What the windows reach outside themselves. The program fills it with the
// real system; tests fill it with stand-ins.
struct Services {
    Clock* clock = nullptr;
    // What a ringing alarm measures its durations on.
    MonotonicClock* monotonic = nullptr;
    MessageBoxes* messages = nullptr;
    FileDialogs* dialogs = nullptr;
    PlayerLauncher* launcher = nullptr;
    Mixer* mixer = nullptr;
    PlayerWindows* windows = nullptr;
    AlarmTone* tone = nullptr;    // the alarm's own sound when the player fails
    Notifier* notifier = nullptr; // desktop notifications of missed alarms
    SleepWatch* sleep = nullptr;  // the system's suspend and resume
    CloseQuestion* closeQuestion = nullptr;
    // Wakes the computer from suspend for alarms; none: the computer is never woken.
    WakeTimers* wakeTimers = nullptr;
    // Wakes the program at a wall-clock instant while nobody watches the
    // clock; none: the clock ticks every second throughout.
    WallClockAlarm* wallClock = nullptr;
    // Directory of the executable, with its trailing "/".
    QString programDir;
    // Per-user directory for the temporary playlist.
    QString cacheDir;
    // The settings file "REVEILLO.INI" and the release notes "README.RTF".
    QString settingsFile;
    QString releaseNotesFile;
    // The base of the user's settings folders ($XDG_CONFIG_HOME), where the
    // autostart entry lives.
    QString configHome;
    // Where the file browser starts when the settings name no folder.
    QString musicDir;
    // The running program, as the autostart entry starts it.
    QString executable;
    // The folders searched for a player on a first start ($PATH).
    QString searchPath;
};
