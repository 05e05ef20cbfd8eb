#include "core/alarm_rule.h"

#include <chrono>

namespace {

constexpr std::int64_t MinuteMs = 60 * 1000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t DayStartMs(const LocalDateTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * 24 * 60 * MinuteMs;
}

} // namespace

std::int64_t AlarmRule::LocalMs(const LocalDateTime& t) {
    return DayStartMs(t) + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

AlarmRule::AlarmRule(const LocalDateTime& start) : previous_(LocalMs(start)) {}

bool AlarmRule::Tick(const LocalDateTime& now, const RowReader& readRow) {
    const std::int64_t previous = previous_;
    const std::int64_t current = LocalMs(now);
    previous_ = current;

    // No minute starts in (previous, current]: no alarm moment can lie there.
    if (FloorDiv(current, MinuteMs) * MinuteMs <= previous)
        return false;

    const AlarmRow row = readRow(now.weekday);
    if (!row.enabled)
        return false;
    const std::int64_t moment = DayStartMs(now) + (row.hour * 60LL + row.minute) * MinuteMs;
    if (moment <= previous || moment > current || current - moment > LateLimitMs)
        return false;
    if (lastFired_ == moment)
        return false;
    lastFired_ = moment;
    return true;
}
