#include "app/setup_alarm_schedule.h"

#include "core/settings.h"
#include "texts/fs_name.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <algorithm>

SetupAlarmSchedule::SetupAlarmSchedule(const Settings& loaded, const MainWindow& main)
    : loaded_(loaded), main_(main) {}

// The hour and minute boxes bring a stored value outside their range to the nearer end.
AlarmRow SetupAlarmSchedule::row(int weekday) const {
    if (setup_ != nullptr)
        return setup_->alarmRow(weekday);
    const DaySchedule& day = loaded_.day(weekday);
    return {day.enabled, std::clamp(day.hour, 0, 23), std::clamp(day.minute, 0, 59)};
}

AlarmSetup SetupAlarmSchedule::setup(int weekday) const {
    AlarmSetup alarm;
    if (setup_ != nullptr) {
        alarm.playerPath = fileNameBytes(setup_->playerPath());
        alarm.playlistPath = setup_->alarmPlaylist(weekday);
        alarm.snoozeMinutes = setup_->snoozeMinutes();
        alarm.fadeSeconds = setup_->fadeInSeconds();
        alarm.ringMinutes = setup_->ringMinutes();
    } else {
        // The player's path as its text box would hold it; a day's playlist keeps its bytes
        // there too.
        alarm.playerPath = fileNameBytes(fileNameText(loaded_.playerPath));
        alarm.playlistPath = loaded_.day(weekday).playlist;
        alarm.snoozeMinutes = loaded_.snoozeMinutes;
        alarm.fadeSeconds = loaded_.fadeInSeconds;
        alarm.ringMinutes = loaded_.ringMinutes;
    }
    alarm.volume = main_.volumeWord();
    return alarm;
}

std::vector<Alarm> SetupAlarmSchedule::alarms() const {
    if (setup_ != nullptr)
        return setup_->listedAlarms();
    std::vector<Alarm> alarms;
    for (const StoredAlarm& stored : loaded_.alarms)
        alarms.push_back(stored.alarm);
    return alarms;
}
