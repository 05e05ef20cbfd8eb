// Minimizes a program's main window as a user does: a window manager (openbox) is started on
// the display, takes the window over and iconifies it when asked (ICCCM WM_CHANGE_STATE).
#pragma once

#include "child_home.h"

#include <X11/Xlib.h>

#include <sys/types.h>

class Minimizer {
  public:
    // Connects to $DISPLAY and starts openbox there; throws when either fails.
    Minimizer();
    // Ends openbox; the windows it managed stay.
    ~Minimizer();
    Minimizer(const Minimizer&) = delete;
    Minimizer& operator=(const Minimizer&) = delete;

    // Iconifies `window` once the window manager manages it, and waits until the window
    // manager reports it iconic (WM_STATE); throws when that does not happen by `deadline`.
    void minimize(Window window, double deadline);

  private:
    long wmState(Window window);

    ChildHome home_;
    Display* display_ = nullptr;
    Atom wmStateAtom_ = None;
    pid_t manager_ = 0;
};
