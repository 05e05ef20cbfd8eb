/*
 * Answers the alarm engine by reading the two windows on each call and keeping no copy. It holds
 * plain references, so both windows must outlive it.
 */
#include "ui/app/setup_alarm_schedule.h"

#include "ui/support/fs_name.h"
#include "ui/windows/main_window.h"
#include "ui/windows/setup_dialog.h"

SetupAlarmSchedule::SetupAlarmSchedule(const SetupDialog& setup, const MainWindow& main)
    : setup_(setup), main_(main) {}

AlarmRow SetupAlarmSchedule::row(int weekday) const {
    return setup_.alarmRow(weekday);
}

AlarmSetup SetupAlarmSchedule::setup(int weekday) const {
    AlarmSetup alarm;
    alarm.playerPath = fileNameBytes(setup_.playerPath());
    alarm.playlistPath = fileNameBytes(setup_.alarmPlaylist(weekday));
    alarm.snoozeMinutes = setup_.snoozeMinutes();
    alarm.fadeSeconds = setup_.fadeInSeconds();
    alarm.ringMinutes = setup_.ringMinutes();
    alarm.volume = main_.volumeWord();
    return alarm;
}

// The order matters: an alarm's position here is the index the engine hands back in onceAlarmDone.
std::vector<Alarm> SetupAlarmSchedule::alarms() const {
    return setup_.listedAlarms();
}
