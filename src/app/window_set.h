#pragma once

#include "alarm/minute_gate.h"
#include "core/settings.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AboutDialog;
class AlarmEngine;
class AlarmTicker;
class AlarmWakeUps;
class MainWindow;
class SetupAlarmSchedule;
class SetupDialog;
class TagEditor;
class TrayIcon;
struct LocalDateTime;
struct Services;

// The program's four windows, kept until the program ends. This is where
// they are connected to each other and where the settings file is read into
// them and written from them.
class WindowSet {
  public:
    // Creates the main window, reads the settings and shows it, with the alarm
    // rule running on the settings as read. The setup window, the tag editor,
    // the about window (with the release notes) and the tray icon follow once
    // the main window's first frame is drawn; whatever needs one of them
    // sooner (a first start without a player shows the setup window at once)
    // builds them then. An error escaping a step is shown in the standard
    // error box and start-up goes on.
    explicit WindowSet(Services& services);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    MainWindow& mainWindow() { return *main_; }
    SetupDialog& setupDialog();
    TagEditor& tagEditor();
    AboutDialog& aboutDialog();
    AlarmEngine& alarmEngine() { return *engine_; }
    // The tray icon; none where the desktop has no tray.
    TrayIcon* trayIcon();

    // Runs just before the computer suspends, while logind still waits for
    // the program: the place to make sure the wake-up for the next alarm is set.
    void setBeforeSleepAction(std::function<void()> action);
    // When the alarm looks at the time: every second, or only when due.
    AlarmTicker& alarmTicker() { return *ticker_; }

    // "REVEILLO.INI" into the windows' controls, and back.
    void loadSettings();
    void saveSettings();
    QString settingsPath() const;

  private:
    void buildLaterParts();
    void connectWindows();
    void connectLaterWindows();
    void connectSetupAlarms();
    void showWakeStatus();
    QString playerPath() const;
    bool wakeComputer() const;
    void connectAlarm();
    void connectSleep();
    void connectTicker();
    void tickAlarm(const LocalDateTime& now);
    void updateSecondsWanted();
    void connectClosing();
    void connectTray();
    void connectWakeUps();
    void showNextAlarm();
    void turnOffOnceAlarm(int index);
    void lookAtSchedule(const LocalDateTime& now);
    void updateStayAwake();
    bool alarmPending() const;
    bool keepRunningOnClose();
    void keepCloseChoice(bool keepRunning);
    void showMainWindow();
    void suggestPlayer();
    void startUp();

    Services& services_;
    Settings loaded_; // as last read from the file; the alarm's until the setup window is built
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SetupDialog> setup_;
    std::unique_ptr<TagEditor> tag_;
    std::unique_ptr<AboutDialog> about_;
    std::unique_ptr<SetupAlarmSchedule> schedule_;
    std::unique_ptr<AlarmEngine> engine_;
    std::unique_ptr<AlarmTicker> ticker_;
    std::unique_ptr<TrayIcon> tray_;
    std::function<void()> beforeSleep_;
    std::unique_ptr<AlarmWakeUps> wakeUps_;
    bool wakeStatusArrived_ = false; // the wake timers told their state before the setup window
    bool sessionEnding_ = false;     // the desktop session ends: closing ends the program
    bool toldRunningHidden_ = false; // the notification that the program runs on was sent
    int shownDay_ = 0;               // the day of month the next alarm was last worked out on
    MinuteGate scheduleLook_;        // when the wake timers and the keep-awake hold look again
    std::optional<std::int64_t> stayAwakeFrom_; // local ms from which the computer stays awake
};
