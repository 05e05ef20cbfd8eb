/*
 * Picks the one sentence the user sees: their wish is looked at first, then the state of the wake
 * timers. Idle and Waiting give an empty string, and Failed leaves the switch for the general
 * sentence at the end.
 */
#include "texts/wake_status_text.h"

#include "core/wake_moments.h"

#include <QCoreApplication>

QString wakeStatusText(bool wanted, const WakeStatus& status) {
    const QString helper = QString::fromStdString(status.helperPath);
    // The status is ignored while waking is switched off, so a missing helper or permission is not
    // reported to a user who did not ask for it.
    if (!wanted)
        return QCoreApplication::translate(
            "WakeStatus",
            "The computer is not woken for alarms: while it is suspended, no alarm rings.");
    switch (status.state) {
    case WakeStatus::State::Idle:
    case WakeStatus::State::Waiting:
        return QString();
    case WakeStatus::State::Armed:
        // The sentence below has its "2 minutes" written out, so a changed lead stops the build
        // here until the text is reworded.
        static_assert(kWakeLeadSeconds == 2 * 60, "the line names the lead");
        return QCoreApplication::translate("WakeStatus",
                                           "The computer wakes 2 minutes before each alarm.");
    case WakeStatus::State::NoPermission:
        return QCoreApplication::translate(
                   "WakeStatus",
                   "To let Reveillo wake the computer, run: sudo setcap cap_wake_alarm+ep %1")
            .arg(helper);
    case WakeStatus::State::NoAlarmClock:
        return QCoreApplication::translate(
            "WakeStatus",
            "This computer cannot be woken by a program: it offers no wake-up timers. "
            "Alarms ring only while it is awake.");
    case WakeStatus::State::HelperMissing:
        return QCoreApplication::translate(
                   "WakeStatus", "Reveillo cannot wake the computer: its helper %1 is missing. "
                                 "Reinstall Reveillo to bring it back.")
            .arg(helper);
    case WakeStatus::State::HelperEnded:
        return QCoreApplication::translate(
                   "WakeStatus", "Reveillo cannot wake the computer: its helper %1 ended. "
                                 "Restart Reveillo to start it again.")
            .arg(helper);
    // No default label stands here, so a compiler that checks switches can point out a newly added
    // state.
    case WakeStatus::State::Failed:
        break;
    }
    return QCoreApplication::translate("WakeStatus", "Reveillo cannot wake the computer: %1")
        .arg(QString::fromStdString(status.detail));
}
