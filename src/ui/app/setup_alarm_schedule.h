#pragma once

#include "ui/app/alarm_engine.h"

class MainWindow;
class SetupDialog;

// The alarm's settings as the windows hold them at the moment of use, saved
// or not: the day rows, player, snooze, fade-in and ring times of the setup window
// and the main window's volume bars.
class SetupAlarmSchedule : public AlarmSchedule {
  public:
    SetupAlarmSchedule(const SetupDialog& setup, const MainWindow& main);

    AlarmRow row(int weekday) const override;
    AlarmSetup setup(int weekday) const override;
    std::vector<Alarm> alarms() const override;

  private:
    const SetupDialog& setup_;
    const MainWindow& main_;
};
