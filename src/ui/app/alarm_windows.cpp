/*
 * Opens a new window for each ring, one after a snooze included; call it once per engine.
 */
#include "ui/app/alarm_windows.h"

#include "ui/app/alarm_engine.h"
#include "ui/windows/alarm_window.h"

void showAlarmWindows(AlarmEngine& engine) {
    QObject::connect(&engine, &AlarmEngine::ringing, &engine, [](AlarmSession* session) {
        auto* window = new AlarmWindow(session);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->present();
    });
}
