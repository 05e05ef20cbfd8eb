#pragma once

#include "core/local_time.h"

// Milliseconds from `t` to just past the start of the next second: the clock
// wakes once a second, on the second, whatever the previous wake-up's delay.
int msToNextSecond(const LocalDateTime& t);
