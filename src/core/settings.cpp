#include "core/settings.h"

#include <algorithm>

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
constexpr std::array<DayKey, 7> kDayKeys = {{{"Monday", 2},
                                             {"Thuesday", 3},
                                             {"Wednesday", 4},
                                             {"Thursday", 5},
                                             {"Friday", 6},
                                             {"Saterday", 7},
                                             {"Sunday", 1}}};

int volumeIn(const ProfileFile& profile, const char* key) {
    return std::clamp(profile.readInteger(kLastTimeSection, key, Settings::kDefaultVolume), 0,
                      Settings::kMaxVolume);
}

} // namespace

Settings readSettings(const ProfileFile& profile) {
    Settings s;
    s.playerPath = profile.readString(kMainSection, "Winplay3Location", "");
    s.snoozeMinutes =
        std::clamp(profile.readInteger(kMainSection, "Snooze Minutes", s.snoozeMinutes), 1,
                   Settings::kMaxSnoozeMinutes);
    s.fadeInSeconds = std::clamp(profile.readInteger(kMainSection, "Fade In Seconds", 0), 0,
                                 Settings::kMaxFadeInSeconds);
    s.ringMinutes = std::clamp(profile.readInteger(kMainSection, "Ring Minutes", s.ringMinutes), 1,
                               Settings::kMaxRingMinutes);
    if (const auto value = profile.readValue(kMainSection, kCloseToTrayKey);
        value && !value->empty())
        s.closeToTray = profile.readBool(kMainSection, kCloseToTrayKey, true);
    s.wakeComputer = profile.readBool(kMainSection, "Wake Computer", s.wakeComputer);
    for (const DayKey& key : kDayKeys) {
        const std::string name = key.name;
        DaySchedule& day = s.day(key.weekday);
        day.playlist = profile.readString(kPlaylistsSection, name + "Playlist", "");
        day.enabled = profile.readBool(kEnabledSection, name + "Enabled", false);
        day.hour = profile.readInteger(kTimeSection, name + " Hour", DaySchedule{}.hour);
        day.minute = profile.readInteger(kTimeSection, name + " Mins", DaySchedule{}.minute);
    }
    s.lastPlaylistDir = profile.readString(kLastTimeSection, "LastPlaylistDir", "");
    s.lastPlaylistOpen = profile.readString(kLastTimeSection, "LastPlaylistOpen", "");
    s.startMinimized = profile.readBool(kLastTimeSection, "Start Minimized", false);
    s.volumeLeft = volumeIn(profile, "Volume Bar L");
    s.volumeRight = volumeIn(profile, "Volume Bar R");
    s.alarms = readAlarmSections(profile);
    return s;
}

// The keys go out section by section, as a new file lists them.
void writeSettings(const Settings& s, ProfileFile& profile) {
    profile.writeString(kMainSection, "Winplay3Location", s.playerPath);
    profile.writeInteger(kMainSection, "Snooze Minutes", s.snoozeMinutes);
    profile.writeInteger(kMainSection, "Fade In Seconds", s.fadeInSeconds);
    profile.writeInteger(kMainSection, "Ring Minutes", s.ringMinutes);
    if (s.closeToTray)
        writeCloseToTray(*s.closeToTray, profile);
    profile.writeBool(kMainSection, "Wake Computer", s.wakeComputer);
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

void writeCloseToTray(bool keepRunning, ProfileFile& profile) {
    profile.writeBool(kMainSection, kCloseToTrayKey, keepRunning);
}
