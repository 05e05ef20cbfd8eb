#include "core/next_alarm.h"

std::optional<LocalDateTime> nextAlarm(const AlarmRule::RowReader& readRow,
                                       const LocalDateTime& now, std::span<const Alarm> alarms) {
    const std::optional<DueMoment> next = nextDueMoment(readRow, alarms, localMsOf(now));
    if (!next)
        return std::nullopt;
    return localDateTimeAt(next->setFor);
}
