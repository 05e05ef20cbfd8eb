#include "core/next_alarm.h"

namespace {
constexpr std::int64_t kMinuteMs = 60 * 1000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;
} // namespace

std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now) {
    const std::int64_t current = AlarmRule::localMs(now);
    const std::int64_t todayStart =
        current - ((now.hour * 60LL + now.minute) * 60 + now.second) * 1000 - now.millisecond;
    for (int daysAhead = 0; daysAhead <= 7; ++daysAhead) {
        const int weekday = (now.weekday - 1 + daysAhead) % 7 + 1;
        const AlarmRow row = readRow(weekday);
        if (!row.enabled || row.hour < 0 || row.hour > 23 || row.minute < 0 || row.minute > 59)
            continue;
        const std::int64_t moment =
            todayStart + daysAhead * kDayMs + (row.hour * 60LL + row.minute) * kMinuteMs;
        if (moment <= current)
            continue;
        LocalDateTime at = localDateTimeAt(moment);
        at.weekday = weekday;
        return at;
    }
    return std::nullopt;
}
