#include "core/alarm_moments.h"

#include "core/local_zone.h"
#include "core/time_units.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// 1970-01-01, day 0, was a Thursday (weekday 5).
int weekdayOfDay(std::int64_t day) {
    return static_cast<int>(((day + 4) % 7 + 7) % 7) + 1;
}

bool validTime(int hour, int minute) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

std::int64_t momentOn(std::int64_t day, int hour, int minute) {
    return day * kDayMs + (hour * 60LL + minute) * kMinuteMs;
}

std::optional<std::int64_t> dayOf(const CalendarDate& date) {
    using namespace std::chrono;
    if (!isValidDate(date))
        return std::nullopt;
    const sys_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                       std::chrono::day{static_cast<unsigned>(date.day)}};
    return day.time_since_epoch().count();
}

// Collects the moments of one day range, each alarm's set-for time with the
// time it rings, before they are merged into shared moments.
class MomentList {
  public:
    MomentList(std::int64_t from, std::int64_t to) : from_(from), to_(to) {}

    // Adds the moment when it rings in (from, to].
    void add(std::int64_t setFor, AlarmRef ref) {
        if (setFor > to_ || setFor + kLongestSkipMs <= from_)
            return;
        const std::int64_t ringsAt = shownLocalMs(setFor);
        if (ringsAt > from_ && ringsAt <= to_)
            found_.push_back({setFor, ringsAt, {ref}});
    }

    // Moments by the time they ring; rows before listed alarms at the same time.
    std::vector<DueMoment> merged() {
        std::stable_sort(found_.begin(), found_.end(), [](const DueMoment& a, const DueMoment& b) {
            return a.ringsAt < b.ringsAt;
        });
        std::vector<DueMoment> result;
        for (DueMoment& m : found_) {
            if (!result.empty() && result.back().ringsAt == m.ringsAt) {
                result.back().setFor = std::min(result.back().setFor, m.setFor);
                result.back().alarms.push_back(m.alarms.front());
            } else {
                result.push_back(std::move(m));
            }
        }
        return result;
    }

  private:
    std::int64_t from_;
    std::int64_t to_;
    std::vector<DueMoment> found_;
};

// The rows and repeating alarms of each day, then the once-alarms: within a
// time, rows come first and listed alarms in their order.
std::vector<DueMoment> collect(const RowReader& rows, std::span<const Alarm> alarms,
                               std::int64_t from, std::int64_t to) {
    MomentList list(from, to);
    const std::int64_t lastDay = floorDiv(to, kDayMs);
    for (std::int64_t day = floorDiv(from - kLongestSkipMs, kDayMs); day <= lastDay; ++day) {
        const int weekday = weekdayOfDay(day);
        if (rows) {
            const AlarmRow row = rows(weekday);
            if (row.enabled && validTime(row.hour, row.minute))
                list.add(momentOn(day, row.hour, row.minute),
                         {AlarmRef::Kind::WeekdayRow, weekday});
        }
        for (std::size_t i = 0; i < alarms.size(); ++i) {
            const Alarm& a = alarms[i];
            if (a.enabled && a.repeatsOn(weekday) && validTime(a.hour, a.minute))
                list.add(momentOn(day, a.hour, a.minute),
                         {AlarmRef::Kind::Listed, static_cast<int>(i)});
        }
    }
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const Alarm& a = alarms[i];
        if (!a.enabled || !a.date || !validTime(a.hour, a.minute))
            continue;
        if (const std::optional<std::int64_t> day = dayOf(*a.date))
            list.add(momentOn(*day, a.hour, a.minute),
                     {AlarmRef::Kind::Listed, static_cast<int>(i)});
    }
    std::vector<DueMoment> merged = list.merged();
    // At one time the row goes first, then the listed alarms in list order.
    for (DueMoment& m : merged)
        std::sort(m.alarms.begin(), m.alarms.end(), [](const AlarmRef& a, const AlarmRef& b) {
            return std::pair(a.kind != AlarmRef::Kind::WeekdayRow, a.index) <
                   std::pair(b.kind != AlarmRef::Kind::WeekdayRow, b.index);
        });
    return merged;
}

} // namespace

std::vector<DueMoment> dueMoments(const RowReader& rows, std::span<const Alarm> alarms,
                                  std::int64_t from, std::int64_t to) {
    if (to <= from)
        return {};
    return collect(rows, alarms, from, to);
}

std::optional<DueMoment> nextDueMoment(const RowReader& rows, std::span<const Alarm> alarms,
                                       std::int64_t after) {
    // A week and a day holds the next moment of every row and repeating alarm.
    std::vector<DueMoment> ahead = collect(rows, alarms, after, after + 8 * kDayMs);
    if (!ahead.empty())
        return std::move(ahead.front());
    // Only a once-alarm further ahead can ring.
    std::optional<DueMoment> next;
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const Alarm& a = alarms[i];
        if (!a.enabled || !a.date || !validTime(a.hour, a.minute))
            continue;
        const std::optional<std::int64_t> day = dayOf(*a.date);
        if (!day)
            continue;
        const std::int64_t setFor = momentOn(*day, a.hour, a.minute);
        const std::int64_t ringsAt = shownLocalMs(setFor);
        const AlarmRef ref{AlarmRef::Kind::Listed, static_cast<int>(i)};
        if (ringsAt <= after || (next && ringsAt > next->ringsAt))
            continue;
        if (next && ringsAt == next->ringsAt)
            next->alarms.push_back(ref);
        else
            next = DueMoment{setFor, ringsAt, {ref}};
    }
    return next;
}
