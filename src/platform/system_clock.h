#pragma once

#include "core/local_time.h"

// The machine's local time.
class SystemClock : public Clock {
  public:
    LocalDateTime now() const override;
};
