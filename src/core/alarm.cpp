/*
 * Tests whether a year, month and day name a real calendar day.
 */
#include "core/alarm.h"

#include <chrono>

bool isValidDate(const CalendarDate& date) {
    using namespace std::chrono;
    // Ranges go first, as chrono's month and day need not keep values above 255.
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31 &&
           year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                          day{static_cast<unsigned>(date.day)}}
               .ok();
}
