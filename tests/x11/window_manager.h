#pragma once

// openbox on the test's X server, started before the application connects, so that Qt finds
// a window manager that frames, places and activates windows as on a desktop. It ends with
// the object.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include <X11/Xlib.h>

class WindowManager {
  public:
    // Stops the program when there is no X server or no openbox (scripts/setup installs it).
    WindowManager() : display_(XOpenDisplay(nullptr)) {
        if (display_ == nullptr) {
            std::fprintf(stderr, "needs an X server (run under Xvfb)\n");
            std::exit(2);
        }
        char name[] = "openbox";
        char* args[] = {name, nullptr};
        if (posix_spawnp(&pid_, name, nullptr, nullptr, args, environ) != 0) {
            std::fprintf(stderr, "openbox is missing (scripts/setup)\n");
            std::exit(2);
        }
        const Atom manager = XInternAtom(display_, "WM_S0", False);
        for (int tries = 0; tries < 500 && XGetSelectionOwner(display_, manager) == 0; ++tries)
            usleep(20000); // waiting for openbox to take the screen, up to 10 s
    }
    ~WindowManager() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        XCloseDisplay(display_);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

  private:
    Display* display_;
    pid_t pid_ = 0;
};
