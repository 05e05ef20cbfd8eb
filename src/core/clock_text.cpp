#include "core/clock_text.h"

#include "core/number_format.h"

#include <array>

std::string DayName(int weekday) {
    static constexpr std::array<const char*, 7> names = {
        "Sunday", "Monday", "Thuesday", "Wednesday", "Thursday", "Friday", "Saterday"};
    return (weekday >= 1 && weekday <= 7) ? names[weekday - 1] : "";
}

std::string ClockText(const LocalDateTime& t) {
    return DayName(t.weekday) + " - " + TwoDigits(static_cast<std::uint16_t>(t.hour)) + ":" +
           TwoDigits(static_cast<std::uint16_t>(t.minute)) + ":" +
           TwoDigits(static_cast<std::uint16_t>(t.second));
}
