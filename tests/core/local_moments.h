#pragma once
// Moments of local time as the alarm tests write them: a day of December 2026
// and a time, or a QDateTime taken apart into the fields the core reads; and a
// time zone for a test's daylight-saving nights.

#include "core/local_time.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <ctime>

// 2026-12-14 is a Monday (weekday 2): 13 is a Sunday, 19 a Saturday.
inline LocalDateTime At(int day, int h, int m, int s, int ms = 0) {
    LocalDateTime t;
    t.year = 2026;
    t.month = 12;
    t.day = day;
    t.weekday = (day - 14 + 1) % 7 + 1;
    t.hour = h;
    t.minute = m;
    t.second = s;
    t.millisecond = ms;
    return t;
}

inline LocalDateTime At(const QDateTime& when) {
    LocalDateTime t;
    t.year = when.date().year();
    t.month = when.date().month();
    t.day = when.date().day();
    t.weekday = when.date().dayOfWeek() % 7 + 1; // Qt counts from Monday = 1 to Sunday = 7
    t.hour = when.time().hour();
    t.minute = when.time().minute();
    t.second = when.time().second();
    t.millisecond = when.time().msec();
    return t;
}

// "Monday 07:05": a moment as the alarm tests write it, the weekday spelled as
// the clock spells it.
inline QString MomentText(const LocalDateTime& t) {
    static const QStringList days{"Sunday",   "Monday", "Thuesday", "Wednesday",
                                  "Thursday", "Friday", "Saterday"};
    return QStringLiteral("%1 %2:%3")
        .arg(days.value(t.weekday - 1))
        .arg(t.hour, 2, 10, QChar('0'))
        .arg(t.minute, 2, 10, QChar('0'));
}

// A day of December 2026 at a time written "hh:mm:ss.zzz".
inline QDateTime Dt(int day, const QString& time) {
    return QDateTime(QDate(2026, 12, day), QTime::fromString(time, "hh:mm:ss.zzz"));
}

// Runs the test in a time zone with daylight saving, whatever the machine's.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        if (const char* tz = std::getenv("TZ"))
            old_ = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (old_.isEmpty())
            unsetenv("TZ");
        else
            setenv("TZ", old_.toLocal8Bit().constData(), 1);
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

  private:
    QString old_;
};
