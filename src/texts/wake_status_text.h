#pragma once

#include "platform/wake_timers.h"

#include <QString>

// The setup window's line under "Wake the computer for alarms": that the
// computer wakes before each alarm, or why it does not, in words that tell
// the user what to do about it. Empty while the first answer is awaited.
QString wakeStatusText(bool wanted, const WakeStatus& status);
