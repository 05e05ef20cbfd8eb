#include "core/wake_moments.h"

#include "core/time_units.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace {

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

// How far the local clock is ahead of UTC at an epoch second.
std::int64_t utcOffsetAt(std::int64_t epoch) {
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

// The local clock's reading at an epoch second, in local seconds.
std::int64_t localSecondsAt(std::int64_t epoch) {
    return epoch + utcOffsetAt(epoch);
}

} // namespace

std::vector<std::int64_t> pendingAlarmMoments(const AlarmRule::RowReader& readRow,
                                              const LocalDateTime& now,
                                              const std::optional<LocalDateTime>& snooze,
                                              std::span<const Alarm> alarms) {
    const std::int64_t current = AlarmRule::localMs(now);
    std::vector<std::int64_t> moments;
    for (const DueMoment& due : dueMoments(readRow, alarms, current, current + 7 * kDayMs))
        moments.push_back(due.setFor);
    if (snooze && AlarmRule::localMs(*snooze) > current)
        moments.push_back(AlarmRule::localMs(*snooze));
    std::sort(moments.begin(), moments.end());
    moments.erase(std::unique(moments.begin(), moments.end()), moments.end());
    return moments;
}

// A local time maps to the epoch through the UTC offset in force then. The
// offsets a day either side of the naive guess include both sides of any
// summer-time change near the moment (zones change at most twice a year), so
// the earliest of them that reads back as the same local time is the first
// occurrence. When none does, the time lies in a gap the clock jumped over:
// the clock runs forward across the gap, so the first second reading at or
// after the time is found by bisection.
std::int64_t epochSecondsOfLocal(std::int64_t localMs) {
    const std::int64_t target = floorDiv(localMs, 1000);
    const std::array<std::int64_t, 3> offsets{
        utcOffsetAt(target - kDaySeconds), utcOffsetAt(target), utcOffsetAt(target + kDaySeconds)};
    std::optional<std::int64_t> first;
    for (const std::int64_t offset : offsets) {
        const std::int64_t epoch = target - offset;
        if (localSecondsAt(epoch) == target && (!first || epoch < *first))
            first = epoch;
    }
    if (first)
        return *first;
    std::int64_t low = target - *std::max_element(offsets.begin(), offsets.end());
    std::int64_t high = target - *std::min_element(offsets.begin(), offsets.end());
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (localSecondsAt(middle) >= target)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::vector<std::int64_t> wakeMoments(const std::vector<std::int64_t>& alarmLocalMs,
                                      const LocalDateTime& now) {
    const std::int64_t nowEpoch = epochSecondsOfLocal(AlarmRule::localMs(now));
    std::vector<std::int64_t> wakes;
    for (const std::int64_t alarm : alarmLocalMs) {
        const std::int64_t alarmEpoch = epochSecondsOfLocal(alarm);
        const std::int64_t wake = alarmEpoch - kWakeLeadSeconds;
        if (wake > nowEpoch)
            wakes.push_back(wake);
        else if (alarmEpoch > nowEpoch)
            wakes.push_back(alarmEpoch);
    }
    std::sort(wakes.begin(), wakes.end());
    wakes.erase(std::unique(wakes.begin(), wakes.end()), wakes.end());
    return wakes;
}
