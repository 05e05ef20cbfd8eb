#pragma once

#include "core/alarm_sections.h"
#include "core/profile_file.h"
#include "core/setting_ranges.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One weekday's alarm as the settings file keeps it.
struct DaySchedule {
    bool enabled = false;
    int hour = kAlarmHourRange.defaultValue;
    int minute = kAlarmMinuteRange.defaultValue;
    std::string playlist; // file-name bytes, as the file system stores them

    bool operator==(const DaySchedule&) const = default;
};

// Everything "REVEILLO.INI" keeps. Numbers are held as read: the controls that
// show them bring a value outside their range to the nearer end.
// The ranges and defaults of the numbers are in core/setting_ranges.h.
struct Settings {
    // Indexed by weekday - 1 (1 = Sunday .. 7 = Saturday, as the clock counts).
    std::array<DaySchedule, 7> days;
    std::string playerPath;
    int snoozeMinutes = kSnoozeMinutesRange.defaultValue;
    int fadeInSeconds = kFadeInSecondsRange.defaultValue;
    int ringMinutes = kRingMinutesRange.defaultValue;
    // Whether closing the main window leaves the program running for its
    // alarms; nothing until the user has chosen.
    std::optional<bool> closeToTray;
    bool wakeComputer = true; // wake the computer from suspend for alarms
    bool startMinimized = false;
    int volumeLeft = kVolumeRange.defaultValue;
    int volumeRight = kVolumeRange.defaultValue;
    std::string lastPlaylistDir;     // the browser's directory
    std::string lastPlaylistOpen;    // where the playlist dialogs start
    std::vector<StoredAlarm> alarms; // the alarms beside the weekday rows, in list order

    bool operator==(const Settings&) const = default;

    DaySchedule& day(int weekday) { return days.at(static_cast<std::size_t>(weekday - 1)); }
    const DaySchedule& day(int weekday) const {
        return days.at(static_cast<std::size_t>(weekday - 1));
    }
};

// The settings in a profile; missing keys give the defaults, volumes, snooze,
// fade-in and ring times are brought into their ranges.
Settings readSettings(const ProfileFile& profile);

// Writes every key, in the file's own order: the player (with the snooze,
// fade-in and ring times), the playlists, the enabled flags, the times, the
// last-time values, then the listed alarms renumbered from 1. Other lines stay.
void writeSettings(const Settings& settings, ProfileFile& profile);

// Writes the one key of the choice made when the main window was closed.
void writeCloseToTray(bool keepRunning, ProfileFile& profile);
