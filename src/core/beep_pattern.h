#pragma once

#include <cstdint>
#include <vector>

// The alarm tone's sound: one cycle of a beep pattern (four short beeps and a
// pause), as signed 16-bit mono samples. Played in a loop it repeats without
// a click, since every beep fades in and out and the cycle ends in silence.
std::vector<std::int16_t> beepPattern(int sampleRate);
