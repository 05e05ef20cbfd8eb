// Reveillo start-up: the application, its services, the four windows, the message loop.
#include "app/app_identity.h"
#include "app/system_services.h"
#include "app/window_set.h"
#include "startup/bring_to_front.h"
#include "startup/single_instance.h"
#include "startup/start_up.h"
#include "texts/translations.h"
#include "windows/main_window.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    if (const auto status = prepareStart(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order the C library reads them.
    installTranslations(app, translationLanguage(QLocale::system().uiLanguages()));
    SingleInstance instance(instanceNameForDisplay(), instanceFolderForUser());
    if (const auto status = settleInstance(instance)) {
        return *status;
    }
    identifyApplication();
    QApplication::setQuitOnLastWindowClosed(false); // the main window's close decides

    SystemServices system;
    WindowSet windows(system.services());
    QObject::connect(&instance, &SingleInstance::activationRequested, &windows.mainWindow(),
                     [&windows] { bringToFront(&windows.mainWindow()); });
    QObject::connect(&instance, &SingleInstance::quitRequested, &windows.mainWindow(),
                     &MainWindow::endProgram);
    return QApplication::exec();
}
