#pragma once

#include <cstdint>
#include <string>

// A number as decimal text, with a leading "0" when it is 9 or less: 0 -> "00", 123 -> "123".
std::string twoDigits(std::uint16_t n);

// Minutes and seconds of a total, "MM:SS"; minutes are not wrapped at 60
// (only to 16 bits, as TwoDigits takes them).
std::string minutesSecondsText(std::int64_t seconds);
