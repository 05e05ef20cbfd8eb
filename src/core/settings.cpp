/*
 * Translates between the Settings struct and the sections and keys of a profile. Reading starts
 * from a default-constructed struct and fills it key by key; writing sends the values back under
 * the same keys, so every spelling has to agree in both directions. The weekday rows go through
 * one table that ties the day name in a key to its weekday number, while the alarms beside them
 * are left to readAlarmSections and writeAlarmSections.
 */
#include "core/settings.h"

namespace {

// The first section's name is part of the file's format, not the program's
// version: every version reads and writes this one.
const char* const kMainSection = "Reveillo v1.0";
const char* const kPlaylistsSection = "Playlists";
const char* const kEnabledSection = "Alarms Enabled";
const char* const kTimeSection = "Alarms Time";
const char* const kLastTimeSection = "LastTimeInfos";
const char* const kCloseToTrayKey = "Close To Tray";

// The days as the keys spell them, Monday first, with their weekday numbers.
struct DayKey {
    const char* name;
    int weekday;
};
// The spellings are part of the stored keys and serve reading and writing alike: with a changed
// name, entries already in a file would no longer be found and that day would fall back to its
// defaults.
constexpr std::array<DayKey, 7> kDayKeys = {{{"Monday", 2},
                                             {"Thuesday", 3},
                                             {"Wednesday", 4},
                                             {"Thursday", 5},
                                             {"Friday", 6},
                                             {"Saterday", 7},
                                             {"Sunday", 1}}};

// A number of the file brought into its range; missing, it takes the default.
int numberIn(const ProfileFile& profile, const char* section, const char* key,
             const SettingRange& range) {
    // Clamping comes after the read, so a stored snooze time of 90 becomes 60 and one of 0 becomes
    // 1.
    return range.clamp(profile.readInteger(section, key, range.defaultValue));
}

} // namespace

Settings readSettings(const ProfileFile& profile) {
    Settings s;
    s.playerPath = profile.readString(kMainSection, "Winplay3Location", "");
    s.snoozeMinutes = numberIn(profile, kMainSection, "Snooze Minutes", kSnoozeMinutesRange);
    s.fadeInSeconds = numberIn(profile, kMainSection, "Fade In Seconds", kFadeInSecondsRange);
    s.ringMinutes = numberIn(profile, kMainSection, "Ring Minutes", kRingMinutesRange);
    // A missing or empty value leaves closeToTray without a value, meaning the user has not chosen
    // yet; a plain readBool would turn that state into an answer.
    if (const auto value = profile.readValue(kMainSection, kCloseToTrayKey);
        value && !value->empty())
        s.closeToTray = profile.readBool(kMainSection, kCloseToTrayKey, true);
    s.wakeComputer = profile.readBool(kMainSection, "Wake Computer", s.wakeComputer);
    for (const DayKey& key : kDayKeys) {
        const std::string name = key.name;
        DaySchedule& day = s.day(key.weekday);
        day.playlist = profile.readString(kPlaylistsSection, name + "Playlist", "");
        day.enabled = profile.readBool(kEnabledSection, name + "Enabled", false);
        // Hour and minute are not clamped here, unlike the numbers read through numberIn: a stored
        // hour of 25 stays 25, so code using a DaySchedule cannot rely on 0 to 23.
        day.hour = profile.readInteger(kTimeSection, name + " Hour", kAlarmHourRange.defaultValue);
        day.minute =
            profile.readInteger(kTimeSection, name + " Mins", kAlarmMinuteRange.defaultValue);
    }
    s.lastPlaylistDir = profile.readString(kLastTimeSection, "LastPlaylistDir", "");
    s.lastPlaylistOpen = profile.readString(kLastTimeSection, "LastPlaylistOpen", "");
    s.startMinimized = profile.readBool(kLastTimeSection, "Start Minimized", false);
    s.volumeLeft = numberIn(profile, kLastTimeSection, "Volume Bar L", kVolumeRange);
    s.volumeRight = numberIn(profile, kLastTimeSection, "Volume Bar R", kVolumeRange);
    s.alarms = readAlarmSections(profile);
    return s;
}

// The keys go out section by section, as a new file lists them.
void writeSettings(const Settings& s, ProfileFile& profile) {
    profile.writeString(kMainSection, "Winplay3Location", s.playerPath);
    profile.writeInteger(kMainSection, "Snooze Minutes", s.snoozeMinutes);
    profile.writeInteger(kMainSection, "Fade In Seconds", s.fadeInSeconds);
    profile.writeInteger(kMainSection, "Ring Minutes", s.ringMinutes);
    // Without a choice no key is written, so a new file read back still reports that none was
    // made.
    if (s.closeToTray)
        writeCloseToTray(*s.closeToTray, profile);
    profile.writeBool(kMainSection, "Wake Computer", s.wakeComputer);
    // Each section gets its own pass over the days; one shared loop would jump between sections
    // and break the order.
    for (const DayKey& key : kDayKeys)
        profile.writeString(kPlaylistsSection, std::string(key.name) + "Playlist",
                            s.day(key.weekday).playlist);
    for (const DayKey& key : kDayKeys)
        profile.writeBool(kEnabledSection, std::string(key.name) + "Enabled",
                          s.day(key.weekday).enabled);
    for (const DayKey& key : kDayKeys) {
        profile.writeInteger(kTimeSection, std::string(key.name) + " Hour",
                             s.day(key.weekday).hour);
        profile.writeInteger(kTimeSection, std::string(key.name) + " Mins",
                             s.day(key.weekday).minute);
    }
    profile.writeString(kLastTimeSection, "LastPlaylistDir", s.lastPlaylistDir);
    profile.writeString(kLastTimeSection, "LastPlaylistOpen", s.lastPlaylistOpen);
    profile.writeBool(kLastTimeSection, "Start Minimized", s.startMinimized);
    profile.writeInteger(kLastTimeSection, "Volume Bar L", s.volumeLeft);
    profile.writeInteger(kLastTimeSection, "Volume Bar R", s.volumeRight);
    writeAlarmSections(s.alarms, profile);
}

// Goes through the same key constants as readSettings, so a choice stored on its own is found by
// the next read.
void writeCloseToTray(bool keepRunning, ProfileFile& profile) {
    profile.writeBool(kMainSection, kCloseToTrayKey, keepRunning);
}
