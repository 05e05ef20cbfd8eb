#pragma once

#include <cstdint>

// The lengths the alarm code counts local time in, on the local-ms scale.
inline constexpr std::int64_t kSecondMs = 1000;
inline constexpr std::int64_t kMinuteMs = 60 * kSecondMs;
inline constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;

// Division rounding toward minus infinity: the day or minute a moment before
// 1970 lies in, as well as one after.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
