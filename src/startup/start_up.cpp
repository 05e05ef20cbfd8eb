/*
 * Runs the parts of a start that can end it before a window opens, and turns each outcome into an
 * exit status or nothing. prepareStart must come first, because the environment variables it sets
 * have to be in place when the application object is made; settleInstance follows with that object
 * alive. The --quit path takes its instance name and folder from the two functions at the end,
 * which must lead to the running instance's lock and socket.
 */
#include "startup/start_up.h"

#include "platform/paths.h"
#include "startup/command_line.h"
#include "startup/display_check.h"
#include "startup/single_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <iostream>

namespace {

// --quit: the running instance for this display is asked to end as its tray
// menu's "Quit Reveillo" does.
int quitRunningInstance(int argc, char* argv[]) {
    // A core application object opens no display; DISPLAY is only read to form the instance name.
    QCoreApplication app(argc, argv);
    SingleInstance instance(instanceNameForDisplay(), instanceFolderForUser());
    if (instance.askPrimaryToQuit()) {
        return 0;
    }
    std::cerr << "Reveillo is not running on this display." << std::endl;
    return 1;
}

} // namespace

std::optional<int> prepareStart(int argc, char* argv[]) {
    // Skips the program name, so argc must be at least 1.
    const StartRequest request = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Taken out before the next test: finishWithoutWindows would return 0 for Quit without asking
    // any instance to end.
    if (request.action == StartAction::Quit) {
        return quitRunningInstance(argc, argv);
    }
    if (request.action != StartAction::Run) {
        return finishWithoutWindows(request);
    }
    if (!prepareDisplay(request.platformOption)) {
        return 1;
    }
    preferSocketPainting();
    return std::nullopt;
}

std::optional<int> settleInstance(SingleInstance& instance) {
    switch (settleStart(instance)) {
    case StartRole::Primary:
        return std::nullopt;
    case StartRole::Secondary:
        return 0;
    case StartRole::Failed:
        break;
    }
    // The application object and the user's translation exist by now, unlike for --help.
    std::cerr << QCoreApplication::translate(
                     "StartUp", "Reveillo is already running on this display but does not answer.")
                     .toLocal8Bit()
                     .constData()
              << std::endl;
    return 1;
}

QString instanceNameForDisplay() {
    return singleInstanceName(qEnvironmentVariable("DISPLAY"));
}

QString instanceFolderForUser() {
    const std::string folder =
        instanceFolder(qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString());
    return QFile::decodeName(QByteArray::fromStdString(folder));
}
