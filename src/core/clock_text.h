#pragma once

#include "core/local_time.h"

#include <string>

// The day's name shown by the clock, 1 = "Sunday" .. 7 = "Saterday".
std::string dayName(int weekday);

// The clock text: day name, " - ", HH:MM:SS.
std::string clockText(const LocalDateTime& t);

// Milliseconds from `t` to just past the start of the next second: the clock
// wakes once a second, on the second, whatever the previous wake-up's delay.
int msToNextSecond(const LocalDateTime& t);
