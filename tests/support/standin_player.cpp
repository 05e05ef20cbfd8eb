// A stand-in for the outside MP3 player, started by the tests.
//
// It appends its argument count and then each argument, one per line, to the
// file named by RV_STANDIN_OUT. With RV_STANDIN_WINDOW set it opens a window
// titled "WinPlay3" (230 x 160) that takes WM_DELETE_WINDOW; on that message it
// appends "closed" and exits. It ends on its own after RV_STANDIN_SECONDS
// seconds when that is set, otherwise it runs until it is killed. Ending on its
// own, it exits with the status RV_STANDIN_EXIT (0 when unset), or dies by the
// signal numbered RV_STANDIN_SIGNAL when that is set.
#include "core/unique_fd.h"

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/select.h>
#include <unistd.h>

namespace {

using Deadline = std::chrono::steady_clock::time_point;

void Append(const std::string& text) {
    const char* out = std::getenv("RV_STANDIN_OUT");
    if (out == nullptr) {
        return;
    }
    const UniqueFd fd(open(out, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        return;
    }
    // One write, so the record of one run is never torn by another's.
    [[maybe_unused]] const ssize_t written = write(fd.get(), text.data(), text.size());
}

std::string ArgumentRecord(int argc, char** argv) {
    std::string record = std::to_string(argc) + "\n";
    for (int i = 0; i < argc; ++i) {
        record += argv[i];
        record += '\n';
    }
    return record;
}

std::optional<Deadline> EndTime() {
    const char* seconds = std::getenv("RV_STANDIN_SECONDS");
    if (seconds == nullptr) {
        return std::nullopt;
    }
    return std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(seconds));
}

bool Expired(const std::optional<Deadline>& end) {
    return end && std::chrono::steady_clock::now() >= *end;
}

// Waits up to 100 ms for input on `fd` (or just sleeps when fd is -1).
void WaitForInput(int fd) {
    fd_set set;
    FD_ZERO(&set);
    if (fd >= 0) {
        FD_SET(fd, &set);
    }
    timeval tick{0, 100000};
    select(fd + 1, fd >= 0 ? &set : nullptr, nullptr, nullptr, &tick);
}

// The end of a run that was not asked to stop: an exit status or a signal.
int EndOnItsOwn() {
    if (const char* signal = std::getenv("RV_STANDIN_SIGNAL")) {
        std::signal(std::atoi(signal), SIG_DFL);
        std::raise(std::atoi(signal));
    }
    const char* status = std::getenv("RV_STANDIN_EXIT");
    return status != nullptr ? std::atoi(status) : 0;
}

Window OpenWindow(Display* display, Atom deleteWindow) {
    const int screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, 230, 160, 0,
                            BlackPixel(display, screen), WhitePixel(display, screen));
    const std::string title = "WinPlay3";
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()),
                    static_cast<int>(title.size()));
    Atom protocols[] = {deleteWindow};
    XSetWMProtocols(display, window, protocols, 1);
    XMapWindow(display, window);
    XFlush(display);
    return window;
}

bool IsDeleteRequest(const XEvent& event, Atom deleteWindow) {
    return event.type == ClientMessage &&
           static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
}

int RunWindow(const std::optional<Deadline>& end) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 2;
    }
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    OpenWindow(display, deleteWindow);
    while (!Expired(end)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsDeleteRequest(event, deleteWindow)) {
                Append("closed\n");
                XCloseDisplay(display);
                return 0;
            }
        }
        WaitForInput(ConnectionNumber(display));
    }
    XCloseDisplay(display);
    return EndOnItsOwn();
}

} // namespace

int main(int argc, char** argv) {
    Append(ArgumentRecord(argc, argv));
    const std::optional<Deadline> end = EndTime();
    if (std::getenv("RV_STANDIN_WINDOW") != nullptr) {
        return RunWindow(end);
    }
    while (!Expired(end)) {
        WaitForInput(-1);
    }
    return EndOnItsOwn();
}
