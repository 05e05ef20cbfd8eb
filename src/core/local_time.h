#pragma once

// A reading of the machine's local date and time, as the clock shows it.
struct LocalDateTime {
    int year = 1970;
    int month = 1;       // 1..12
    int day = 1;         // 1..31
    int weekday = 5;     // 1 = Sunday .. 7 = Saturday
    int hour = 0;        // 0..23
    int minute = 0;      // 0..59
    int second = 0;      // 0..59
    int millisecond = 0; // 0..999
};

// Where the program reads the time; tests replace it with a set clock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};
