/*
 * Walks the links in a process's fd directory, keeps those that point at a timerfd, and parses the
 * fdinfo entry of the same number into a record. A field that cannot be found stays -1, and the
 * result is a snapshot sorted by remaining time.
 */
#pragma once
// The timer file descriptors a process holds, as the kernel shows them in
// /proc/<pid>/fd and /proc/<pid>/fdinfo: which clock, how long until each
// fires, how often it fired.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string_view>
#include <unistd.h>
#include <vector>

struct TimerFd {
    int fd = -1;
    int clockId = -1;       // 8: CLOCK_REALTIME_ALARM
    int settimeFlags = -1;  // 1: TFD_TIMER_ABSTIME
    long long valueMs = -1; // time left until it fires
    long long ticks = -1;   // expirations not yet read
};

// Multiline mode lets ^ match at each line start, so a field is found wherever it stands; `field`
// enters the pattern unescaped.
inline long long fdinfoNumber(const QString& info, const QString& field) {
    const QRegularExpressionMatch m =
        QRegularExpression("^" + field + ":\\s*(\\d+)", QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

inline std::vector<TimerFd> timerFdsOf(qint64 pid) {
    std::vector<TimerFd> timers;
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    // These links name no real path, and QDir lists such broken links only with the System filter.
    for (const QString& name : QDir(proc + "fd").entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName(proc + "fd/" + name);
        // readlink adds no terminator, so the comparison below relies on the returned length.
        const ssize_t length = readlink(link.constData(), target, sizeof target - 1);
        if (length < 0 ||
            std::string_view(target, static_cast<std::size_t>(length)) != "anon_inode:[timerfd]")
            continue;
        QFile fdinfo(proc + "fdinfo/" + name);
        // A descriptor may be closed between the listing and this read; it is then skipped.
        if (!fdinfo.open(QIODevice::ReadOnly))
            continue;
        const QString info = QString::fromLatin1(fdinfo.readAll());
        TimerFd timer;
        timer.fd = name.toInt();
        timer.clockId = static_cast<int>(fdinfoNumber(info, "clockid"));
        timer.settimeFlags = static_cast<int>(fdinfoNumber(info, "settime flags"));
        timer.ticks = fdinfoNumber(info, "ticks");
        const QRegularExpressionMatch value =
            QRegularExpression("it_value: \\((\\d+), (\\d+)\\)").match(info);
        // Seconds and nanoseconds become whole milliseconds, rounded down: (1, 500000000) gives
        // 1000 + 500 = 1500.
        if (value.hasMatch())
            timer.valueMs =
                value.captured(1).toLongLong() * 1000 + value.captured(2).toLongLong() / 1000000;
        timers.push_back(timer);
    }
    // Soonest first, with unparsed times (-1) ahead of the rest.
    std::sort(timers.begin(), timers.end(),
              [](const TimerFd& a, const TimerFd& b) { return a.valueMs < b.valueMs; });
    return timers;
}
