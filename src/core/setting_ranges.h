#pragma once

#include <algorithm>

// The numbers of the settings file: the range each may take and the value it
// has until the user sets it. Reading the file, the setup and main windows'
// controls and the alarm all take them from here.
struct SettingRange {
    int min;
    int max;
    int defaultValue;

    constexpr int clamp(int value) const { return std::clamp(value, min, max); }
    constexpr bool contains(int value) const { return value >= min && value <= max; }
};

// How long Snooze silences an alarm, in minutes.
inline constexpr SettingRange kSnoozeMinutesRange{1, 60, 9};
// How long the volume takes to rise to the volume bars' setting; 0: no fade.
inline constexpr SettingRange kFadeInSecondsRange{0, 600, 0};
// How long an alarm that nobody stops or snoozes rings, in minutes.
inline constexpr SettingRange kRingMinutesRange{1, 180, 30};
// A volume bar's position, left or right.
inline constexpr SettingRange kVolumeRange{0, 65, 35};
// An alarm's time of day.
inline constexpr SettingRange kAlarmHourRange{0, 23, 12};
inline constexpr SettingRange kAlarmMinuteRange{0, 59, 0};
