/*
 * Maps elapsed time to a step and a step to a volume word, in integer arithmetic that rounds down.
 */
#include "core/fade_ramp.h"

#include <algorithm>

namespace {
constexpr int kMinimumSteps = 20;
}

int fadeSteps(int seconds) {
    return std::max(kMinimumSteps, seconds);
}

int fadeStep(std::int64_t elapsedMs, std::int64_t lengthMs, int steps) {
    if (lengthMs <= 0 || elapsedMs >= lengthMs)
        return steps;
    if (elapsedMs <= 0)
        return 0;
    // Multiplying before dividing keeps the fraction: 2500 ms of 10000 in 20 steps gives step 5.
    return static_cast<int>(elapsedMs * steps / lengthMs);
}

std::uint32_t fadeVolume(std::uint32_t target, int step, int steps) {
    const auto scale = [&](std::uint32_t channel) {
        return static_cast<std::uint32_t>(std::uint64_t{channel} * step / steps);
    };
    // The halves are scaled apart so that no remainder of the upper channel spills into the lower.
    return scale(target >> 16) << 16 | scale(target & 0xFFFF);
}
