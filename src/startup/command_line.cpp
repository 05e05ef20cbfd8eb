/*
 * Sorts the arguments into one StartRequest, then prints the text and gives the exit status for
 * requests that end the program early. Arguments are read left to right, and the first one that
 * asks for help, version or quit, or that cannot be accepted, decides the result at once. Qt's
 * options are only checked by name and stepped over; the one fact kept about them is whether a
 * platform was chosen.
 */
#include "startup/command_line.h"

#include "core/version.h"

#include <array>
#include <iostream>
#include <string_view>

namespace {

// Options of Qt's application object, written with one leading "-" (Qt also
// takes them with two, and a value after "=" or as the next argument).
constexpr std::array<std::string_view, 13> kQtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
    "-style",       "-stylesheet",         "-qmljsdebugger"};
constexpr std::array<std::string_view, 5> kQtFlags = {"-reverse", "-widgetcount", "-nograb",
                                                      "-dograb", "-sync"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    for (const std::string_view known : names) {
        if (known == name) {
            return true;
        }
    }
    return false;
}

StartRequest rejected(const std::string& message) {
    return {StartAction::Reject, "reveillo: " + message + " (see reveillo --help)", false};
}

} // namespace

StartRequest parseCommandLine(const std::vector<std::string>& args) {
    StartRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            return {StartAction::ShowHelp, {}, false};
        }
        if (arg == "--version") {
            return {StartAction::ShowVersion, {}, false};
        }
        if (arg == "--quit") {
            return {StartAction::Quit, {}, false};
        }
        // An empty argument and a lone "-" are refused here too, like a word that no option takes
        // as its value.
        if (arg.size() < 2 || arg[0] != '-') {
            return rejected("unexpected argument '" + arg + "'");
        }
        std::string_view name = arg;
        // "--style" is looked up as "-style"; only one dash goes, so "---style" matches nothing
        // and is rejected.
        if (name.starts_with("--")) {
            name.remove_prefix(1);
        }
        const auto equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (contains(kQtOptionsWithValue, bare)) {
            // Without "=", the value is the next argument and ++i steps over it unread: in "-style
            // --quit" the second word is a value, not a request to quit. With "-style" last, i
            // reaches args.size() and the line is rejected; arg still refers to the option itself.
            if (equals == std::string_view::npos && ++i == args.size()) {
                return rejected("option '" + arg + "' needs a value");
            }
            // Once set it stays set, so a later "-style" does not clear an earlier "-platform".
            request.platformOption = request.platformOption || bare == "-platform";
        } else if (!contains(kQtFlags, name)) {
            // Flags are compared with any "=" part included, so "-sync=1" ends up here.
            return rejected("unknown option '" + arg + "'");
        }
    }
    return request;
}

// English in every language: --help is answered before the application object exists, so
// without a display, before any translation is loaded, as quickly as --version.
std::string helpText() {
    return "Usage: reveillo [--help | --version | --quit]\n"
           "Reveillo is a desktop alarm clock that wakes you with MP3 music.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "      --quit     end the Reveillo running on this display, also one\n"
           "                 that keeps running with its window closed\n"
           "\n"
           "Qt's own options (-platform, -display, -style, ...) are passed on to Qt.\n"
           "Settings are kept in $XDG_CONFIG_HOME/reveillo/REVEILLO.INI (by default\n"
           "~/.config/reveillo/REVEILLO.INI), or in REVEILLO.INI beside the program\n"
           "when that file exists there.\n"
           "Starting Reveillo again brings the running one to the front.\n";
}

std::string versionText() {
    return "Reveillo " + std::string(kVersion) + "\n";
}

int finishWithoutWindows(const StartRequest& request) {
    switch (request.action) {
    case StartAction::ShowHelp:
        std::cout << helpText() << std::flush;
        return 0;
    case StartAction::ShowVersion:
        std::cout << versionText() << std::flush;
        return 0;
    case StartAction::Reject:
        std::cerr << request.message << std::endl;
        return 2;
    // Neither prints anything here; prepareStart carries out Quit on a path of its own.
    case StartAction::Run:
    case StartAction::Quit:
        break;
    }
    return 0;
}
