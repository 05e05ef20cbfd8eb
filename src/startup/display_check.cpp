/*
 * Decides from the environment and the command line whether to run on X11, on a platform already
 * picked or not at all, and passes settings to Qt through environment variables.
 */
#include "startup/display_check.h"

#include <cstdlib>
#include <iostream>

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

DisplayChoice chooseDisplay(std::string_view qpaPlatform, std::string_view display,
                            bool platformOption) {
    if (platformOption || !qpaPlatform.empty()) {
        return DisplayChoice::AsGiven;
    }
    return display.empty() ? DisplayChoice::NoDisplay : DisplayChoice::X11;
}

bool prepareDisplay(bool platformOption) {
    switch (chooseDisplay(environment("QT_QPA_PLATFORM"), environment("DISPLAY"), platformOption)) {
    case DisplayChoice::AsGiven:
        return true;
    // QT_QPA_PLATFORM is unset or empty here; overwriting matters for the empty one, which would
    // otherwise stay.
    case DisplayChoice::X11:
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return true;
    case DisplayChoice::NoDisplay:
        std::cerr << kNoDisplayText << std::endl;
        return false;
    }
    return false;
}

void preferSocketPainting() {
    ::setenv("QT_XCB_NO_MITSHM", "1", 0);
}
