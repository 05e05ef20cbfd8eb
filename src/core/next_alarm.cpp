/*
 * Finds what rings next by passing the day rows and listed alarms to nextDueMoment and then
 * weighing the result against a snooze. Moments are compared as milliseconds of local time and
 * turned back into a LocalDateTime for the caller. rowMoment takes no part in that search: it
 * counts whole days from the start of today.
 */
#include "core/next_alarm.h"

#include "core/time_units.h"

namespace {

std::int64_t startOfDay(const LocalDateTime& now) {
    return floorDiv(AlarmRule::localMs(now), kDayMs) * kDayMs;
}

// The row's moment `daysAhead` days after today; `weekday` is that day's.
LocalDateTime momentOn(std::int64_t todayStart, int daysAhead, int weekday, const AlarmRow& row) {
    LocalDateTime at = localDateTimeAt(todayStart + daysAhead * kDayMs +
                                       (row.hour * 60LL + row.minute) * kMinuteMs);
    at.weekday = weekday;
    return at;
}
} // namespace

std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now, std::span<const Alarm> alarms) {
    const std::optional<DueMoment> next = nextDueMoment(readRow, alarms, localMsOf(now));
    if (!next)
        return std::nullopt;
    return localDateTimeAt(next->setFor);
}

std::optional<NextRing> nextRing(const AlarmRule::RowReader& readRow,
                                 const std::optional<LocalDateTime>& snooze,
                                 const LocalDateTime& now, std::span<const Alarm> alarms) {
    const std::optional<LocalDateTime> alarm = nextAlarm(readRow, now, alarms);
    // The strict "<" leaves a tie to the alarm; with no alarm ahead, the snooze wins unopposed.
    if (snooze && (!alarm || AlarmRule::localMs(*snooze) < AlarmRule::localMs(*alarm)))
        return NextRing{*snooze, true};
    if (alarm)
        return NextRing{*alarm, false};
    return std::nullopt;
}

LocalDateTime rowMoment(int weekday, const AlarmRow& row, const LocalDateTime& now) {
    // The added 7 keeps the remainder from going negative: weekday 1 seen from weekday 5 gives (1
    // - 5 + 7) % 7 = 3 days, and today's own weekday gives 0.
    const int daysAhead = (weekday - now.weekday + 7) % 7;
    return momentOn(startOfDay(now), daysAhead, weekday, row);
}
