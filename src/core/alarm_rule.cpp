#include "core/alarm_rule.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;
// How many days back a tick looks after a long sleep: one of each weekday.
constexpr std::int64_t kDaysLookedAt = 7;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t DayStartMs(const LocalDateTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * kDayMs;
}

// The weekday `daysBack` days before a day whose weekday is `weekday` (1..7).
int WeekdayBefore(int weekday, std::int64_t daysBack) {
    return static_cast<int>(((weekday - 1 - daysBack) % 7 + 7) % 7) + 1;
}

// The moment of a row on the day starting at dayStart; none for a disabled
// row or one whose time lies outside that day.
std::optional<std::int64_t> RowMoment(const AlarmRow& row, std::int64_t dayStart) {
    if (!row.enabled || row.hour < 0 || row.hour > 23 || row.minute < 0 || row.minute > 59)
        return std::nullopt;
    return dayStart + (row.hour * 60LL + row.minute) * kMinuteMs;
}

} // namespace

MomentOutcome judgeMoment(std::int64_t moment, std::int64_t previous, std::int64_t current) {
    if (moment <= previous || moment > current)
        return MomentOutcome::Nothing;
    return current - moment > kAlarmGraceMs ? MomentOutcome::Missed : MomentOutcome::Fired;
}

std::int64_t AlarmRule::localMs(const LocalDateTime& t) {
    return DayStartMs(t) + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalDateTime localDateTimeAt(std::int64_t localMs) {
    using namespace std::chrono;
    const std::int64_t days = FloorDiv(localMs, kDayMs);
    const std::int64_t inDay = localMs - days * kDayMs;
    const sys_days day{std::chrono::days{days}};
    const year_month_day date{day};
    LocalDateTime t;
    t.year = static_cast<int>(date.year());
    t.month = static_cast<int>(static_cast<unsigned>(date.month()));
    t.day = static_cast<int>(static_cast<unsigned>(date.day()));
    t.weekday = static_cast<int>(weekday{day}.c_encoding()) + 1;
    t.hour = static_cast<int>(inDay / (60 * kMinuteMs));
    t.minute = static_cast<int>(inDay / kMinuteMs % 60);
    t.second = static_cast<int>(inDay / 1000 % 60);
    t.millisecond = static_cast<int>(inDay % 1000);
    return t;
}

AlarmRule::AlarmRule(const LocalDateTime& start) : previous_(localMs(start)) {}

bool AlarmRule::tick(const LocalDateTime& now, const RowReader& readRow) {
    return check(now, readRow).fired.has_value();
}

AlarmTick AlarmRule::check(const LocalDateTime& now, const RowReader& readRow) {
    const std::int64_t previous = previous_;
    const std::int64_t current = localMs(now);
    previous_ = current;

    // No minute starts in (previous, current]: no alarm moment can lie there.
    const std::int64_t lastMinute = FloorDiv(current, kMinuteMs) * kMinuteMs;
    if (lastMinute <= previous)
        return {};
    const std::int64_t firstMinute = (FloorDiv(previous, kMinuteMs) + 1) * kMinuteMs;
    const std::int64_t today = FloorDiv(lastMinute, kDayMs);
    const std::int64_t firstDay =
        std::max(FloorDiv(firstMinute, kDayMs), today - kDaysLookedAt + 1);

    std::vector<std::int64_t> reached;
    std::vector<std::int64_t> missed;
    for (std::int64_t day = firstDay; day <= today; ++day) {
        const std::optional<std::int64_t> moment =
            RowMoment(readRow(WeekdayBefore(now.weekday, today - day)), day * kDayMs);
        if (!moment)
            continue;
        const MomentOutcome outcome = judgeMoment(*moment, previous, current);
        if (outcome == MomentOutcome::Fired && lastFired_ != *moment)
            reached.push_back(*moment);
        else if (outcome == MomentOutcome::Missed && lastMissed_ != *moment)
            missed.push_back(*moment);
    }
    return settle(std::move(reached), std::move(missed), now);
}

// Moments in the grace come after every missed one; only the last of them
// fires and any earlier ones count as missed.
AlarmTick AlarmRule::settle(std::vector<std::int64_t> reached, std::vector<std::int64_t> missed,
                            const LocalDateTime& now) {
    const std::int64_t today = FloorDiv(localMs(now), kDayMs);
    const auto at = [&](std::int64_t moment) {
        LocalDateTime t = localDateTimeAt(moment);
        t.weekday = WeekdayBefore(now.weekday, today - FloorDiv(moment, kDayMs));
        return t;
    };
    AlarmTick result;
    if (!reached.empty()) {
        lastFired_ = reached.back();
        result.fired = at(reached.back());
        reached.pop_back();
        missed.insert(missed.end(), reached.begin(), reached.end());
    }
    for (std::int64_t moment : missed) {
        result.missed.push_back(at(moment));
        lastMissed_ = moment;
    }
    return result;
}

OneOffMoment::OneOffMoment(std::int64_t momentMs, const LocalDateTime& start)
    : moment_(momentMs), previous_(AlarmRule::localMs(start)) {}

MomentOutcome OneOffMoment::tick(const LocalDateTime& now) {
    if (done_)
        return MomentOutcome::Nothing;
    const std::int64_t current = AlarmRule::localMs(now);
    const MomentOutcome outcome = judgeMoment(moment_, previous_, current);
    previous_ = current;
    done_ = outcome != MomentOutcome::Nothing;
    return outcome;
}
