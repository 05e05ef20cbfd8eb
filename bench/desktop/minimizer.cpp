/*
 * Runs openbox beside the measured program and iconifies a window through it, following progress
 * by polling WM_STATE. minimize() waits for the manager to take the window over, sends the
 * request, then waits for the iconic state; one deadline covers both waits.
 */
#include "minimizer.h"

#include "child_process.h"
#include "clock.h"
#include "x_property.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <stdexcept>
#include <string>

namespace {

constexpr long kNoState = -1;
constexpr double kPollSeconds = 0.05;

} // namespace

Minimizer::Minimizer() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr)
        throw std::runtime_error("no X display for the window manager");
    wmStateAtom_ = XInternAtom(display_, "WM_STATE", False);
    manager_ = startProgram({"openbox"}, home_);
}

Minimizer::~Minimizer() {
    // The manager ends here, before home_ is destroyed and its folders are removed.
    stopProgram(manager_);
    XCloseDisplay(display_);
}

// The state a window manager keeps on a managed window (1 normal, 3 iconic); kNoState while
// no window manager has taken the window over.
long Minimizer::wmState(Window window) {
    const std::optional<unsigned long> state =
        firstPropertyValue(display_, window, wmStateAtom_, wmStateAtom_);
    return state ? static_cast<long>(*state) : kNoState;
}

void Minimizer::minimize(Window window, double deadline) {
    while (wmState(window) == kNoState) {
        if (secondsNow() > deadline || !isRunning(manager_))
            throw std::runtime_error("openbox did not take the window over; its output:\n" +
                                     tailOf(home_.logPath(), 10));
        sleepFor(kPollSeconds);
    }
    // This only sends a message to the root window for a window manager to act on, hence the wait
    // for one above.
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XFlush(display_);
    while (wmState(window) != IconicState) {
        if (secondsNow() > deadline)
            throw std::runtime_error("the window was not minimized");
        sleepFor(kPollSeconds);
    }
}
