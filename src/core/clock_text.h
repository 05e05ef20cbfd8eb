#pragma once

#include "core/local_time.h"

#include <string>

// The day's name shown by the clock, 1 = "Sunday" .. 7 = "Saterday".
std::string DayName(int weekday);

// The clock text: day name, " - ", HH:MM:SS.
std::string ClockText(const LocalDateTime& t);
