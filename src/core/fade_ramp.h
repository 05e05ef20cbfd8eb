#pragma once

#include <cstdint>

// A fade-in of the output volume: from silence up to the volume bars'
// setting in equal steps spread over the fade time.

// How many steps a fade of `seconds` takes: at least 20, one a second for
// longer fades.
int fadeSteps(int seconds);

// The step reached `elapsedMs` into a fade of `lengthMs`: 0 at the start (and
// before it, when the clock stepped back), `steps` at the end and after it.
int fadeStep(std::int64_t elapsedMs, std::int64_t lengthMs, int steps);

// The volume word at a step: each 16-bit channel of `target` times step / steps.
std::uint32_t fadeVolume(std::uint32_t target, int step, int steps);
