#include "core/alarm_text.h"

#include "core/clock_text.h"
#include "core/local_zone.h"
#include "core/number_format.h"
#include "core/time_units.h"

#include <algorithm>
#include <array>

namespace {
std::string hourMinuteText(int hour, int minute) {
    return twoDigits(static_cast<std::uint16_t>(hour)) + ":" +
           twoDigits(static_cast<std::uint16_t>(minute));
}

std::string hourMinuteText(const LocalDateTime& moment) {
    return hourMinuteText(moment.hour, moment.minute);
}

std::string monthName(int month) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    return (month >= 1 && month <= 12) ? names[static_cast<std::size_t>(month - 1)] : "";
}
} // namespace

std::string alarmMomentText(const LocalDateTime& moment) {
    return dayName(moment.weekday) + " " + hourMinuteText(moment);
}

std::string datedAlarmMomentText(const LocalDateTime& moment) {
    return dayName(moment.weekday) + " " + std::to_string(moment.day) + " " +
           monthName(moment.month) + " " + hourMinuteText(moment);
}

std::string missedAlarmText(const LocalDateTime& moment, const std::string& name) {
    return "Missed alarm: " + (name.empty() ? "" : name + " \u2014 ") + alarmMomentText(moment);
}

std::string nextAlarmText(const std::optional<LocalDateTime>& moment, const LocalDateTime& now) {
    if (!moment)
        return "No alarm set";
    return "Next alarm: " + (daysAhead(*moment, now) >= kDatedDaysAhead
                                 ? datedAlarmMomentText(*moment)
                                 : alarmMomentText(*moment));
}

std::string snoozedUntilText(const LocalDateTime& moment) {
    return "Snoozed until " + hourMinuteText(moment);
}

int daysAhead(const LocalDateTime& moment, const LocalDateTime& now) {
    return static_cast<int>(floorDiv(localMsOf(moment), kDayMs) - floorDiv(localMsOf(now), kDayMs));
}

std::string ringingAlarmsText(std::span<const RingingAlarm> alarms, const LocalDateTime& shown) {
    const bool eachTimed = std::any_of(alarms.begin(), alarms.end(), [&](const RingingAlarm& a) {
        return a.hour != shown.hour || a.minute != shown.minute;
    });
    std::string text;
    for (const RingingAlarm& alarm : alarms) {
        if (!text.empty())
            text += ", ";
        text += alarm.label;
        if (eachTimed) {
            text += ' ';
            text += hourMinuteText(alarm.hour, alarm.minute);
        }
    }
    return text;
}
