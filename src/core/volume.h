#pragma once

#include <cstdint>

// The output volume word of two bar positions: left x 1000 in the low 16 bits,
// right x 1000 in the high 16 bits.
inline std::uint32_t volumeWord(int left, int right) {
    const auto l = static_cast<std::uint16_t>(left * 1000);
    const auto r = static_cast<std::uint16_t>(right * 1000);
    return (static_cast<std::uint32_t>(r) << 16) | l;
}
