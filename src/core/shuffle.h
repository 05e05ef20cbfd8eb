#pragma once

#include <cstddef>
#include <random>
#include <vector>

// A uniformly random order of the indexes 0 to count - 1, each exactly once (Fisher-Yates,
// linear time, one draw per position).
std::vector<std::size_t> shuffledOrder(std::size_t count, std::mt19937_64& engine);

// An engine seeded afresh from the system's random device, for one shuffle.
std::mt19937_64 freshShuffleEngine();
