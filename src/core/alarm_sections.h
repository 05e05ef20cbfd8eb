#pragma once

#include "core/alarm.h"
#include "core/profile_file.h"

#include <string>
#include <vector>

// A listed alarm as the settings file keeps it, in a section "[Alarm N]".
struct StoredAlarm {
    Alarm alarm;
    // A section whose values could not be read comes back as a disabled alarm
    // and keeps its name and lines, written back as they were until the user
    // changes the alarm (and clears them); both empty for a section read whole.
    std::string unreadSection;
    std::vector<std::string> unreadLines;

    bool readable() const { return unreadSection.empty(); }
    friend bool operator==(const StoredAlarm&, const StoredAlarm&) = default;
};

// The "[Alarm N]" sections in the order of their numbers (gaps allowed).
std::vector<StoredAlarm> readAlarmSections(const ProfileFile& profile);

// Writes the alarms as "[Alarm 1]", "[Alarm 2]" ... without gaps, each into
// the section of its number where there is one, and removes the sections of
// higher numbers.
void writeAlarmSections(const std::vector<StoredAlarm>& alarms, ProfileFile& profile);

// Turns off the alarm at `index` of readAlarmSections(profile) by changing
// its "Enabled" line alone, when the section still holds `alarm` (enabled);
// false, changing nothing, when the file holds something else there.
bool turnOffStoredAlarm(ProfileFile& profile, std::size_t index, const Alarm& alarm);

// "Mon Wed Fri": the days an alarm repeats on, Monday first, as the file
// writes them; and back, none for a text with anything else in it.
std::string daysText(unsigned days);
std::optional<unsigned> daysFromText(const std::string& text);

// "yyyy-mm-dd", and back; none for any other text or a date the calendar lacks.
std::string dateText(const CalendarDate& date);
std::optional<CalendarDate> dateFromText(const std::string& text);
