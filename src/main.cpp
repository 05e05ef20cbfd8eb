// Reveillo start-up: the application, its services, the four windows, the message loop.
#include "app/bring_to_front.h"
#include "app/single_instance.h"
#include "app/start_up.h"
#include "platform/alsa_alarm_tone.h"
#include "platform/alsa_mixer.h"
#include "platform/dbus_notifier.h"
#include "platform/paths.h"
#include "platform/posix_player_launcher.h"
#include "platform/system_clock.h"
#include "platform/x11_player_windows.h"
#include "ui/app/window_set.h"
#include "ui/support/fs_name.h"
#include "ui/support/qt_file_dialogs.h"
#include "ui/support/qt_message_boxes.h"
#include "ui/support/services.h"
#include "ui/windows/main_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto status = prepareStart(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    SingleInstance instance(instanceNameForDisplay(), instanceFolderForUser());
    if (const auto status = settleInstance(instance)) {
        return *status;
    }
    // Qt adds the display name to window titles that do not end with it:
    // "Reveillo", "SETUP — Reveillo".
    QApplication::setApplicationName(QStringLiteral("Reveillo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Reveillo"));
    QApplication::setQuitOnLastWindowClosed(false); // the main window's close ends the program

    SystemClock clock;
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    PosixPlayerLauncher launcher;
    AlsaMixer mixer;
    X11PlayerWindows playerWindows;
    AlsaAlarmTone tone;
    DbusNotifier notifier;
    Services services;
    services.clock = &clock;
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.mixer = &mixer;
    services.windows = &playerWindows;
    services.tone = &tone;
    services.notifier = &notifier;
    services.programDir = fileNameText(ProgramDirectory());
    services.cacheDir = fileNameText(UserCacheDirectory());
    const std::string configBase = userConfigHome();
    services.settingsFile = fileNameText(settingsFilePath(ProgramDirectory(), configBase));
    services.releaseNotesFile = fileNameText(releaseNotesPath(ProgramDirectory()));
    services.configHome = fileNameText(configBase);
    services.musicDir = fileNameText(musicDirectory(configBase, homeDirectory()));
    services.executable = fileNameText(executablePath());
    services.searchPath = qEnvironmentVariable("PATH");

    WindowSet windows(services);
    QObject::connect(&instance, &SingleInstance::activationRequested, &windows.mainWindow(),
                     [&windows] { bringToFront(&windows.mainWindow()); });
    return QApplication::exec();
}
