/*
 * Counts calendar days between two local times and joins the labels of alarms that ring together.
 */
#include "core/alarm_text.h"

#include "core/local_zone.h"
#include "core/number_format.h"
#include "core/time_units.h"

#include <algorithm>

namespace {
std::string hourMinuteText(int hour, int minute) {
    return twoDigits(static_cast<std::uint16_t>(hour)) + ":" +
           twoDigits(static_cast<std::uint16_t>(minute));
}
} // namespace

int daysAhead(const LocalDateTime& moment, const LocalDateTime& now) {
    // Both times are reduced to day numbers before subtracting, so from 23:59 to 00:01 counts as 1
    // although only two minutes pass; an earlier day gives a negative result.
    return static_cast<int>(floorDiv(localMsOf(moment), kDayMs) - floorDiv(localMsOf(now), kDayMs));
}

std::string ringingAlarmsText(std::span<const RingingAlarm> alarms, const LocalDateTime& shown) {
    // One alarm with a differing time is enough to give every label its time.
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
