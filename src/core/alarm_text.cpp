#include "core/alarm_text.h"

#include "core/clock_text.h"
#include "core/number_format.h"

namespace {
std::string hourMinuteText(const LocalDateTime& moment) {
    return twoDigits(static_cast<std::uint16_t>(moment.hour)) + ":" +
           twoDigits(static_cast<std::uint16_t>(moment.minute));
}
} // namespace

std::string alarmMomentText(const LocalDateTime& moment) {
    return dayName(moment.weekday) + " " + hourMinuteText(moment);
}

std::string missedAlarmText(const LocalDateTime& moment, const std::string& name) {
    return "Missed alarm: " + (name.empty() ? "" : name + " \u2014 ") + alarmMomentText(moment);
}

std::string nextAlarmText(const std::optional<LocalDateTime>& moment) {
    return moment ? "Next alarm: " + alarmMomentText(*moment) : "No alarm set";
}

std::string snoozedUntilText(const LocalDateTime& moment) {
    return "Snoozed until " + hourMinuteText(moment);
}
