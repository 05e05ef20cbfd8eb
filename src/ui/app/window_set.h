#pragma once

#include <QString>
#include <memory>

class AboutDialog;
class AlarmEngine;
class MainWindow;
class SetupAlarmSchedule;
class SetupDialog;
class TagEditor;
struct Services;

// The program's four windows, created once at start-up and kept until the
// program ends. This is where they are connected to each other and where the
// settings file is read into them and written from them.
class WindowSet {
  public:
    // Creates the four windows in order (main, setup, tag editor, about),
    // reads the settings into them, shows the main window and reads the
    // release notes; an error escaping a step is shown in the standard error
    // box and start-up goes on.
    explicit WindowSet(Services& services);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    MainWindow& mainWindow() { return *main_; }
    SetupDialog& setupDialog() { return *setup_; }
    TagEditor& tagEditor() { return *tag_; }
    AboutDialog& aboutDialog() { return *about_; }
    AlarmEngine& alarmEngine() { return *engine_; }

    // "REVEILLO.INI" into the windows' controls, and back.
    void loadSettings();
    void saveSettings();
    QString settingsPath() const;

  private:
    void connectWindows();
    void connectAlarm();
    void showNextAlarm();
    void turnOffOnceAlarm(int index);
    void suggestPlayer();
    void startUp();

    Services& services_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SetupDialog> setup_;
    std::unique_ptr<TagEditor> tag_;
    std::unique_ptr<AboutDialog> about_;
    std::unique_ptr<SetupAlarmSchedule> schedule_;
    std::unique_ptr<AlarmEngine> engine_;
    int shownDay_ = 0; // the day of month the next alarm was last worked out on
};
