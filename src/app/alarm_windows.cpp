/*
 * Opens a window for each session the engine reports as ringing and ties the two together by
 * signals. The window is filled from the session as it stands then; afterwards a changed reason
 * reaches it through showReason.
 */
#include "app/alarm_windows.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "windows/alarm_window.h"

#include <QFile>

namespace {

RingingView ringingView(const AlarmSession& session) {
    return {session.moment(), session.setup().ringingAlarms,
            QFile::decodeName(QByteArray::fromStdString(session.setup().playlistPath)),
            session.reason()};
}

// The window's buttons reach the session while it lasts; the session's end, or its snooze,
// closes the window.
void connectWindow(AlarmWindow* window, AlarmSession* session) {
    // A stop also cancels a pending snooze, so a click that comes once the session is snoozed must
    // not pass. The session as context ends the connection with it, which keeps the captured
    // pointer valid.
    QObject::connect(window, &AlarmWindow::stopRequested, session, [session] {
        if (session->state() == AlarmSession::State::Ringing)
            session->stop();
    });
    QObject::connect(window, &AlarmWindow::snoozeRequested, session, &AlarmSession::snooze);
    QObject::connect(session, &AlarmSession::reasonChanged, window, &AlarmWindow::showReason);
    QObject::connect(session, &AlarmSession::silenced, window, &AlarmWindow::end);
    QObject::connect(session, &AlarmSession::finished, window, &AlarmWindow::end);
    // Covers a session deleted without having emitted finished().
    QObject::connect(session, &QObject::destroyed, window, &AlarmWindow::end);
}

} // namespace

void showAlarmWindows(AlarmEngine& engine) {
    QObject::connect(&engine, &AlarmEngine::ringing, &engine, [](AlarmSession* session) {
        auto* window = new AlarmWindow(ringingView(*session));
        window->setAttribute(Qt::WA_DeleteOnClose);
        connectWindow(window, session);
        window->present();
    });
}
