// Reveillo start-up: the application, its services, the four windows, the message loop.
#include "app/bring_to_front.h"
#include "app/single_instance.h"
#include "app/start_up.h"
#include "platform/alsa_mixer.h"
#include "platform/paths.h"
#include "platform/posix_player_launcher.h"
#include "platform/system_clock.h"
#include "platform/x11_player_windows.h"
#include "ui/app_title.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_message_boxes.h"
#include "ui/rv_main.h"
#include "ui/services.h"
#include "ui/windows.h"

#include <QApplication>
#include <QFile>

int main(int argc, char* argv[]) {
    if (const auto status = prepareStart(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    SingleInstance instance(instanceNameForDisplay(), instanceFolderForUser());
    if (const auto status = settleInstance(instance)) {
        return *status;
    }
    QApplication::setApplicationName(AppTitle());
    QApplication::setApplicationDisplayName(AppTitle());
    QApplication::setQuitOnLastWindowClosed(false); // the main window's close ends the program

    SystemClock clock;
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    PosixPlayerLauncher launcher;
    AlsaMixer mixer;
    X11PlayerWindows windows;
    Services services;
    services.clock = &clock;
    services.messages = &messages;
    services.dialogs = &dialogs;
    services.launcher = &launcher;
    services.mixer = &mixer;
    services.windows = &windows;
    services.programDir = QFile::decodeName(QByteArray::fromStdString(ProgramDirectory()));
    services.cacheDir = QFile::decodeName(QByteArray::fromStdString(UserCacheDirectory()));

    CreateWindowSet(services);
    QObject::connect(&instance, &SingleInstance::activationRequested,
                     [] { bringToFront(MainForm); });
    const int result = QApplication::exec();
    DestroyWindowSet();
    return result;
}
