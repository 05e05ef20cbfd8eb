#include "core/number_format.h"

std::string TwoDigits(std::uint16_t n) {
    std::string text = std::to_string(n);
    return n <= 9 ? "0" + text : text;
}

std::string PlaylistCountText(std::int32_t count) {
    return std::to_string(count) + " file(s) in playlist";
}

std::string MinutesSecondsText(std::int64_t seconds) {
    return TwoDigits(static_cast<std::uint16_t>(seconds / 60)) + ":" +
           TwoDigits(static_cast<std::uint16_t>(seconds % 60));
}
