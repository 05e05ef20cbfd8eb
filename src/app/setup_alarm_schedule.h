#pragma once

#include "alarm/alarm_engine.h"

struct Settings;
class MainWindow;
class SetupDialog;

// The alarm's settings as the windows hold them at the moment of use, saved
// or not: the day rows, player, snooze, fade-in and ring times of the setup window
// and the main window's volume bars. The setup window is built after the main
// window's first frame; until then the settings as loaded stand in for its
// controls, read as those controls would show them.
class SetupAlarmSchedule : public AlarmSchedule {
  public:
    SetupAlarmSchedule(const Settings& loaded, const MainWindow& main);

    // From now on the setup window's controls are read.
    void readFrom(const SetupDialog& setup) { setup_ = &setup; }

    AlarmRow row(int weekday) const override;
    AlarmSetup setup(int weekday) const override;
    std::vector<Alarm> alarms() const override;

  private:
    const Settings& loaded_;
    const MainWindow& main_;
    const SetupDialog* setup_ = nullptr;
};
