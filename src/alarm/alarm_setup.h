#pragma once

#include "core/alarm_text.h"
#include "core/setting_ranges.h"

#include <cstdint>
#include <string>
#include <vector>

class Clock;
class MonotonicClock;
class PlayerLauncher;
class PlayerWindows;
class Mixer;
class AlarmTone;
class Notifier;

// What an alarm plays and how, read from the settings when it fires. Paths
// are kept as the bytes the file system stores.
struct AlarmSetup {
    std::string playerPath;
    std::string playlistPath;
    // Within their ranges of core/setting_ranges.h.
    int snoozeMinutes = kSnoozeMinutesRange.defaultValue;
    int fadeSeconds = kFadeInSecondsRange.defaultValue; // 0: the volume is not faded in
    std::uint32_t volume = 0; // the volume bars' word: left low, right high 16 bits
    // A ring nobody stops ends by itself after this long.
    int ringMinutes = kRingMinutesRange.defaultValue;
    // The alarms that ring together, the one whose playlist plays first; none
    // for a weekday row alone, which the day shown names well enough.
    std::vector<RingingAlarm> ringingAlarms;
};

// What an alarm reaches outside the program. The wall clock tells when an alarm is due; a
// ringing alarm measures its durations on the monotonic clocks.
struct AlarmParts {
    const Clock* clock = nullptr;
    const MonotonicClock* monotonic = nullptr;
    PlayerLauncher* launcher = nullptr;
    PlayerWindows* windows = nullptr;
    Mixer* mixer = nullptr;
    AlarmTone* tone = nullptr;
    Notifier* notifier = nullptr;
};
