#pragma once

#include <chrono>
#include <cstdint>

// A playing time as exactly as a file's header tells it, to the microsecond. A playlist adds
// these up and rounds only the total it shows: rounded file by file, five thousand files of
// 0.3 s would add up to nothing.
using PlayingTime = std::chrono::microseconds;

// The time in whole seconds, rounded to the nearest with exact halves to the even one, as a
// file's own playing time is rounded; a negative time gives 0.
constexpr std::int64_t roundedSeconds(PlayingTime time) {
    constexpr std::int64_t kSecond = 1'000'000;
    if (time.count() <= 0)
        return 0;
    const std::int64_t seconds = time.count() / kSecond;
    const std::int64_t twiceRest = 2 * (time.count() % kSecond);
    return twiceRest > kSecond || (twiceRest == kSecond && seconds % 2 == 1) ? seconds + 1
                                                                             : seconds;
}
