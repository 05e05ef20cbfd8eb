/*
 * Builds zero-padded clock text: 75 seconds split into 1 and 15, giving "01:15".
 */
#include "core/number_format.h"

std::string twoDigits(std::uint16_t n) {
    std::string text = std::to_string(n);
    return n <= 9 ? "0" + text : text;
}

std::string minutesSecondsText(std::int64_t seconds) {
    return twoDigits(static_cast<std::uint16_t>(seconds / 60)) + ":" +
           twoDigits(static_cast<std::uint16_t>(seconds % 60));
}
