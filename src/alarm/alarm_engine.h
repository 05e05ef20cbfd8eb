#pragma once

#include "alarm/alarm_session.h"
#include "alarm/alarm_setup.h"
#include "core/alarm_rule.h"
#include "core/next_alarm.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Where the alarm reads the settings, at the moment of use: the day rows of
// the setup window, the alarms listed beside them, and what a day's alarm
// plays (its playlist, the player, snooze and fade times, the volume bars).
class AlarmSchedule {
  public:
    virtual ~AlarmSchedule() = default;
    virtual AlarmRow row(int weekday) const = 0;
    virtual AlarmSetup setup(int weekday) const = 0;
    virtual std::vector<Alarm> alarms() const { return {}; }
};

// The alarm clock behind the windows: every clock tick runs the alarm rule,
// rings a session when an alarm fires and reports alarms that the machine
// slept through. One session at a time: a new alarm stops the one before.
class AlarmEngine : public QObject {
    Q_OBJECT
  public:
    AlarmEngine(const AlarmParts& parts, const AlarmSchedule& schedule, QObject* parent = nullptr);

    // Called with every clock tick's reading of the time.
    void tick(const LocalDateTime& now);
    // Runs the whole alarm path now with this weekday's settings and
    // playlist; the alarm window shows that day's row moment.
    void testAlarm(int weekday);
    // Runs the whole alarm path now with the listed alarm at `index`: its
    // playlist and name; the alarm window shows the present moment.
    void testListedAlarm(int index);
    // The main window's Stop: ends a ringing alarm and cancels a snooze.
    void stop();
    void volumeBarsMoved(std::uint32_t volume);

    // An idle computer is kept awake this long before an alarm.
    static constexpr std::int64_t kStayAwakeMs = 3 * 60 * 1000;

    // What rings next, from the day rows and listed alarms as they stand and a pending snooze:
    // "Next alarm: <weekday> <hh:mm>" (with the date from six days ahead), "Snoozed until
    // <hh:mm>" or "No alarm set".
    QString nextAlarmText(const LocalDateTime& now) const;
    // The first local ms at which the next alarm after `now` (a snooze too) is less than
    // kStayAwakeMs away; none when nothing is set.
    std::optional<std::int64_t> stayAwakeFromMs(const LocalDateTime& now) const;
    // When, on the local-ms scale, the alarm must look at the time next while
    // no clock ticks: the next ring or snooze, kStayAwakeMs before it, or midnight.
    std::int64_t nextLookMs(const LocalDateTime& now) const;
    // Whether an alarm rings now: its steps need the clock's every second.
    bool ringsNow() const;
    // The ringing or snoozed alarm; none when there is none.
    AlarmSession* session() const { return session_; }

  signals:
    // A session rang (again, after a snooze): the alarm window shows it.
    void ringing(AlarmSession* session);
    // A once-alarm of the list (by its place) rang or was missed: it is done.
    void onceAlarmDone(int index);
    // A missed alarm's text for the status bar, when no desktop notification could show it:
    // "Missed alarm: <weekday> <hh:mm>", with the names of listed alarms "Missed alarm:
    // Gym — Friday 06:30".
    void statusMessage(const QString& text);
    // What rings next may have moved: an alarm rang or was missed, a ring
    // was snoozed or ended. Edits of the day rows are not seen here.
    void nextAlarmChanged();
    // An alarm started or stopped ringing, was snoozed or ended.
    void sessionChanged();

  private:
    std::optional<NextRing> nextRingAt(const LocalDateTime& now) const;
    void startSession(AlarmSetup setup, const LocalDateTime& moment);
    AlarmSetup setupFor(const std::vector<AlarmRef>& refs, const std::vector<Alarm>& alarms,
                        int weekday) const;
    std::vector<RingingAlarm> ringingAlarms(const std::vector<AlarmRef>& refs,
                                            const std::vector<Alarm>& alarms) const;
    void reportMissed(const LocalDateTime& setFor, const std::vector<RingingAlarm>& missed);
    void finishOnceAlarms(const AlarmTick& tick, const std::vector<Alarm>& alarms);
    void report(const QString& text);

    AlarmParts parts_;
    const AlarmSchedule& schedule_;
    AlarmRule rule_;
    QPointer<AlarmSession> session_;
};
