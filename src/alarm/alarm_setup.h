#pragma once

#include "core/alarm_text.h"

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
    int snoozeMinutes = 9;    // 1..60
    int fadeSeconds = 0;      // 0: the volume is not faded in
    std::uint32_t volume = 0; // the volume bars' word: left low, right high 16 bits
    int ringMinutes = 30;     // 1..180: a ring nobody stops ends by itself after this long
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
