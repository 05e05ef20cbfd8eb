/*
 * Converts between the "Alarm N" sections of a profile and a list of StoredAlarm. numberedSections
 * sets the list order for reading and for turnOffStoredAlarm alike, so an index into the list
 * finds the same section again while the numbering stays unchanged. A section that alarmIn cannot
 * read keeps its place in the list as raw lines, which go back through setSectionLines. Writing
 * renumbers the alarms by their place in the list and then removes the numbers beyond its end. The
 * day and date parsers are strict: one bad word or digit rejects the whole value.
 */
#include "core/alarm_sections.h"

#include "core/profile_line.h"
#include "core/setting_ranges.h"
#include "core/whole_number.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace {

const char* const kSectionPrefix = "Alarm ";
const char* const kEnabledKey = "Enabled";
const char* const kNameKey = "Name";
const char* const kHourKey = "Hour";
const char* const kMinuteKey = "Minute";
const char* const kDaysKey = "Days";
const char* const kDateKey = "Date";
const char* const kPlaylistKey = "Playlist";

// The day abbreviations, Monday first, with their weekday numbers (1 = Sunday).
struct DayName {
    const char* text;
    int weekday;
};
constexpr std::array<DayName, 7> kDayNames = {
    {{"Mon", 2}, {"Tue", 3}, {"Wed", 4}, {"Thu", 5}, {"Fri", 6}, {"Sat", 7}, {"Sun", 1}}};

// The N of a section named "Alarm N" (letter case aside), N from 1.
std::optional<int> alarmNumber(std::string_view name) {
    const std::string_view prefix = kSectionPrefix;
    // The bare prefix has no number after it, so the name must be longer than the prefix; this
    // also lets the digits below be non-empty.
    if (name.size() <= prefix.size() ||
        !sameNameIgnoringCase(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Checked before parsing, so that "Alarm +1" or "Alarm 1b" is not taken for a numbered
    // section, whatever parseWholeNumber accepts.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::optional<std::int32_t> n = parseWholeNumber(digits);
    // "Alarm 0" is refused because sectionName starts at 1; such a section is neither read as an
    // alarm nor removed by writeAlarmSections.
    return n && *n >= 1 ? n : std::nullopt;
}

// Takes a list index from 0, so index 0 gives "Alarm 1".
std::string sectionName(std::size_t index) {
    return kSectionPrefix + std::to_string(index + 1);
}

// A missing key, text that is no number and a number outside low..high (both ends allowed) all
// give none, so the caller need not tell them apart.
std::optional<int> numberIn(const ProfileFile& p, const std::string& section, const char* key,
                            int low, int high) {
    const std::optional<std::string> text = p.readValue(section, key);
    const std::optional<std::int32_t> n = text ? parseWholeNumber(*text) : std::nullopt;
    return n && *n >= low && *n <= high ? n : std::nullopt;
}

// The alarm of a section; none when a value is missing or cannot be read.
std::optional<Alarm> alarmIn(const ProfileFile& p, const std::string& section) {
    Alarm a;
    const std::optional<int> enabled = numberIn(p, section, kEnabledKey, 0, 1);
    const std::optional<int> hour =
        numberIn(p, section, kHourKey, kAlarmHourRange.min, kAlarmHourRange.max);
    const std::optional<int> minute =
        numberIn(p, section, kMinuteKey, kAlarmMinuteRange.min, kAlarmMinuteRange.max);
    const std::optional<std::string> days = p.readValue(section, kDaysKey);
    const std::optional<std::string> date = p.readValue(section, kDateKey);
    // Exactly one of Days and Date must be present: the two has_value() results are equal when
    // both or neither are there, and then it is unclear whether the alarm repeats.
    if (!enabled || !hour || !minute || days.has_value() == date.has_value())
        return std::nullopt;
    a.enabled = *enabled == 1;
    a.hour = *hour;
    a.minute = *minute;
    if (days) {
        // A Days value without any words is readable and gives the mask 0; only an unknown word
        // makes the section unreadable.
        const std::optional<unsigned> bits = daysFromText(*days);
        if (!bits)
            return std::nullopt;
        a.days = *bits;
    } else if (!(a.date = dateFromText(*date))) {
        // The condition above stores the parsed date and tests it in one go, so a.date is set
        // whenever this return is passed.
        return std::nullopt;
    }
    // Name and playlist may be missing: they fall back to empty text and do not make the section
    // unreadable.
    a.name = p.readString(section, kNameKey, "");
    a.playlist = p.readString(section, kPlaylistKey, "");
    return a;
}

void writeAlarm(const Alarm& a, const std::string& section, ProfileFile& p) {
    p.writeBool(section, kEnabledKey, a.enabled);
    p.writeString(section, kNameKey, a.name);
    p.writeInteger(section, kHourKey, a.hour);
    p.writeInteger(section, kMinuteKey, a.minute);
    if (a.date) {
        // The key of the other kind has to go: an alarm changed from weekly to dated would
        // otherwise leave both Days and Date, and alarmIn would reject the section.
        p.removeKey(section, kDaysKey);
        p.writeString(section, kDateKey, dateText(*a.date));
    } else {
        p.removeKey(section, kDateKey);
        p.writeString(section, kDaysKey, daysText(a.days));
    }
    p.writeString(section, kPlaylistKey, a.playlist);
}

} // namespace

namespace {

// The names of the "Alarm N" sections in the order of their numbers, the
// first of each number (the one the profile reads).
std::vector<std::string> numberedSections(const ProfileFile& profile) {
    std::vector<std::pair<int, std::string>> numbered;
    for (const std::string& name : profile.sectionNames())
        if (const std::optional<int> n = alarmNumber(name))
            if (std::none_of(numbered.begin(), numbered.end(),
                             [&](const auto& seen) { return seen.first == *n; }))
                numbered.emplace_back(*n, name);
    // The numbers are unique here, so they alone decide the order, and they compare as integers:
    // "Alarm 10" comes after "Alarm 2".
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> names;
    names.reserve(numbered.size());
    for (auto& entry : numbered)
        names.push_back(std::move(entry.second));
    return names;
}

} // namespace

bool turnOffStoredAlarm(ProfileFile& profile, std::size_t index, const Alarm& alarm) {
    const std::vector<std::string> names = numberedSections(profile);
    // The index is tested first because names[index] depends on it. An unreadable section yields
    // none, which never equals `alarm`, so it is left alone too.
    if (index >= names.size() || !alarm.enabled || alarmIn(profile, names[index]) != alarm)
        return false;
    profile.writeBool(names[index], kEnabledKey, false);
    return true;
}

std::vector<StoredAlarm> readAlarmSections(const ProfileFile& profile) {
    std::vector<StoredAlarm> alarms;
    for (const std::string& name : numberedSections(profile)) {
        StoredAlarm stored;
        if (const std::optional<Alarm> alarm = alarmIn(profile, name)) {
            stored.alarm = *alarm;
        } else {
            // An unreadable section still takes a place in the list, which keeps the indexes in
            // step with numberedSections, but it must not ring with the default values.
            stored.alarm.enabled = false;
            stored.unreadSection = name;
            stored.unreadLines = profile.sectionLines(name);
        }
        alarms.push_back(std::move(stored));
    }
    return alarms;
}

void writeAlarmSections(const std::vector<StoredAlarm>& alarms, ProfileFile& profile) {
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        // The lines of an unread section were copied when it was read, so it can move to another
        // number. With sections 1 and 3 in the file and 3 unreadable, its lines are written to
        // "Alarm 2" and "Alarm 3" is removed below.
        if (alarms[i].readable())
            writeAlarm(alarms[i].alarm, sectionName(i), profile);
        else
            profile.setSectionLines(sectionName(i), alarms[i].unreadLines);
    }
    // Runs after the writing and compares with the list's length: two alarms keep numbers 1 and 2,
    // and an empty list removes every numbered section.
    for (const std::string& name : profile.sectionNames())
        if (const std::optional<int> n = alarmNumber(name); n && *n > int(alarms.size()))
            profile.removeSection(name);
}

std::string daysText(unsigned days) {
    std::string text;
    for (const DayName& d : kDayNames) {
        // Weekday w is bit w - 1, so Sunday is bit 0 and Saturday bit 6. The mask 42 (2 + 8 + 32)
        // gives "Mon Wed Fri".
        if ((days >> (d.weekday - 1) & 1U) == 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += d.text;
    }
    return text;
}

std::optional<unsigned> daysFromText(const std::string& text) {
    std::istringstream words(text);
    unsigned days = 0;
    for (std::string word; words >> word;) {
        const auto day = std::find_if(kDayNames.begin(), kDayNames.end(), [&](const DayName& d) {
            return sameNameIgnoringCase(word, d.text);
        });
        if (day == kDayNames.end())
            return std::nullopt;
        // Setting a bit makes order and repetition irrelevant: "fri Mon Mon" gives the same mask
        // as "Mon Fri".
        days |= 1U << (day->weekday - 1);
    }
    return days;
}

std::string dateText(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<CalendarDate> dateFromText(const std::string& text) {
    // Reads text[from] onwards without a bounds check, so it may be called only after the length
    // test below.
    const auto digitsAt = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // With exactly ten characters the digit groups at 0, 5 and 8 all lie inside the text, and a
    // short form such as "2024-1-5" is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> y = digitsAt(0, 4), m = digitsAt(5, 2), d = digitsAt(8, 2);
    if (!y || !m || !d)
        return std::nullopt;
    const CalendarDate date{*y, *m, *d};
    return isValidDate(date) ? std::optional(date) : std::nullopt;
}
