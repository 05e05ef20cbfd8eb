#include "core/clock_tick.h"

int msToNextSecond(const LocalDateTime& t) {
    // A few milliseconds past the boundary, so that a timer firing a hair early still reads
    // the new second.
    constexpr int kMargin = 2;
    return 1000 - t.millisecond + kMargin;
}
