#pragma once

#include <string_view>

// Reveillo finds, closes and moves the player's window through X11, so it
// runs on an X display, also inside a Wayland session (through XWayland).

enum class DisplayChoice {
    AsGiven,   // the user chose Qt's platform: leave it
    X11,       // run on xcb
    NoDisplay, // there is nothing to run on
};

inline constexpr std::string_view kNoDisplayText =
    "Reveillo needs an X display (X11 or XWayland); DISPLAY is not set.";

// `qpaPlatform` and `display` are the values of QT_QPA_PLATFORM and DISPLAY
// (empty when unset); `platformOption` tells whether -platform was given.
DisplayChoice chooseDisplay(std::string_view qpaPlatform, std::string_view display,
                            bool platformOption);

// Applies the choice to this process before the application object exists:
// sets QT_QPA_PLATFORM=xcb, or prints kNoDisplayText on stderr. Returns false
// when the program must end (with status 1).
bool prepareDisplay(bool platformOption);

// Has Qt's X11 plugin send window contents to the X server over its connection instead of
// through MIT-SHM shared memory; a QT_XCB_NO_MITSHM already set is left as it is. Through shared
// memory, Qt waits for a round trip to the server before it paints again over an area it sent
// before, so the clock's repaint once a second would wake the program twice; the windows are
// small, and sending their pixels costs less than that wait.
void preferSocketPainting();
