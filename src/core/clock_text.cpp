#include "core/clock_text.h"

#include "core/number_format.h"

#include <array>

std::string dayName(int weekday) {
    static constexpr std::array<const char*, 7> names = {
        "Sunday", "Monday", "Thuesday", "Wednesday", "Thursday", "Friday", "Saterday"};
    return (weekday >= 1 && weekday <= 7) ? names[weekday - 1] : "";
}

int msToNextSecond(const LocalDateTime& t) {
    // A few milliseconds past the boundary, so that a timer firing a hair early still reads
    // the new second.
    constexpr int kMargin = 2;
    return 1000 - t.millisecond + kMargin;
}

std::string clockText(const LocalDateTime& t) {
    return dayName(t.weekday) + " - " + twoDigits(static_cast<std::uint16_t>(t.hour)) + ":" +
           twoDigits(static_cast<std::uint16_t>(t.minute)) + ":" +
           twoDigits(static_cast<std::uint16_t>(t.second));
}
