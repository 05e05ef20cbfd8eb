/*
 * Converts between calendar fields and the linear local scale by plain calendar arithmetic,
 * without asking the time zone. Only the search for a moment the clock really shows consults it,
 * through mktime, one candidate minute at a time.
 */
#include "core/local_zone.h"

#include "core/time_units.h"

#include <chrono>
#include <ctime>

namespace {

// mktime moves a time the clock never shows to one it does; a time it shows
// comes back as it went in.
bool clockShows(const LocalDateTime& t) {
    std::tm asked{};
    asked.tm_year = t.year - 1900;
    asked.tm_mon = t.month - 1;
    asked.tm_mday = t.day;
    asked.tm_hour = t.hour;
    asked.tm_min = t.minute;
    // A negative value lets mktime work out whether daylight saving applies; it normalises its
    // argument in place, hence the copy to compare with.
    asked.tm_isdst = -1;
    std::tm shown = asked;
    // A failed conversion counts as shown, which ends the search at that moment.
    if (std::mktime(&shown) == static_cast<std::time_t>(-1))
        return true;
    return shown.tm_mday == asked.tm_mday && shown.tm_hour == asked.tm_hour &&
           shown.tm_min == asked.tm_min;
}

} // namespace

std::int64_t localMsOf(const LocalDateTime& t) {
    using namespace std::chrono;
    const sys_days day{year{t.year} / month{static_cast<unsigned>(t.month)} /
                       std::chrono::day{static_cast<unsigned>(t.day)}};
    return static_cast<std::int64_t>(day.time_since_epoch().count()) * kDayMs +
           ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

LocalDateTime localDateTimeAt(std::int64_t localMs) {
    using namespace std::chrono;
    // Rounding down keeps `inDay` from going negative before 1970: -1 gives day -1 and
    // 23:59:59.999.
    const std::int64_t days = floorDiv(localMs, kDayMs);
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

std::int64_t shownLocalMs(std::int64_t localMs) {
    // If the clock jumps from 02:00 to 03:00, 02:30 steps on to 03:00, where mktime alone could
    // answer 03:30.
    for (std::int64_t at = localMs; at <= localMs + kLongestSkipMs; at += kMinuteMs)
        if (clockShows(localDateTimeAt(at)))
            return at;
    return localMs;
}
