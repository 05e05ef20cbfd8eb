/*
 * Reads the wall clock once, so that all fields, milliseconds included, describe one instant.
 */
#include "platform/system_clock.h"

#include <ctime>
#include <sys/time.h>

LocalDateTime SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    LocalDateTime t;
    // tm counts years from 1900 and months from 0; weekdays run from Sunday as 1.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.weekday = local.tm_wday + 1;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    return t;
}
