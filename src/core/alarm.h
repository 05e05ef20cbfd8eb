#pragma once

#include <optional>
#include <string>

// A day of the calendar, as a once-alarm names it.
struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// True for a date the calendar has (February 29th only in leap years).
bool isValidDate(const CalendarDate& date);

// An alarm beside the seven weekday rows: at a time on chosen weekdays, or
// once on a date.
struct Alarm {
    bool enabled = true;
    std::string name; // may be empty
    int hour = 7;     // 0..23
    int minute = 0;   // 0..59
    // Bit (weekday - 1) set for each weekday it repeats on (1 = Sunday ..
    // 7 = Saturday, as the clock counts); ignored for a once-alarm.
    unsigned days = 0;
    std::optional<CalendarDate> date; // set: rings once, on this date
    std::string playlist;             // file-name bytes, as the file system stores them

    bool once() const { return date.has_value(); }
    bool repeatsOn(int weekday) const { return !once() && (days >> (weekday - 1) & 1U) != 0; }
    void setRepeatsOn(int weekday, bool on) {
        const unsigned bit = 1U << (weekday - 1);
        days = on ? days | bit : days & ~bit;
    }
    friend bool operator==(const Alarm&, const Alarm&) = default;
};

// Every day of the week: the bits of weekdays 1..7.
inline constexpr unsigned kEveryDay = 0x7F;
