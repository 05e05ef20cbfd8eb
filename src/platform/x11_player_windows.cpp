/*
 * Closes or lowers another program's window, found by its title, through Xlib. Each call goes
 * through withDisplay, which opens a connection, runs the work and closes it again, so no window
 * or atom is kept between calls. Closing is a request sent as a client message, which the receiver
 * may act on later or not at all.
 */
#include "platform/x11_player_windows.h"

#include "platform/x11_window_search.h"

#include <X11/Xlib.h>
#include <functional>

namespace {

// Xlib's default handler ends the program on an error, such as a request for a window that has
// just vanished. The value returned here is ignored.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Runs `work` on a fresh connection to the display, with X errors ignored
// until every request has been answered. Without a display nothing runs.
void withDisplay(const std::function<void(Display*)>& work) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    XSync(display, False);
    // The handler belongs to the whole process, not to this connection, so the previous one must
    // be put back.
    const auto previous = XSetErrorHandler(ignoreError);
    work(display);
    // Errors arrive asynchronously. Waiting for the server here brings in those caused by `work`
    // while ignoreError is still installed.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

bool takesDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    bool takes = false;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i) {
            takes = takes || protocols[i] == deleteWindow;
        }
    }
    if (protocols != nullptr) {
        XFree(protocols);
    }
    return takes;
}

void sendDeleteWindow(Display* display, Window window, Atom deleteWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
}

// Asks the window manager to close the window (source indication 2: a pager
// or similar tool acting for the user).
void sendNetCloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2;
    // Window managers select these masks on the root window, so the message reaches them although
    // it names the client's window.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

void X11PlayerWindows::closeWindow(const std::string& title) {
    withDisplay([&](Display* display) {
        const auto found = findWindowByTitle(display, title);
        if (!found) {
            return;
        }
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        // A window that lists WM_DELETE_WINDOW is asked directly, which needs no window manager;
        // any other is left to the window manager.
        if (takesDeleteWindow(display, found->client, deleteWindow)) {
            sendDeleteWindow(display, found->client, deleteWindow);
        } else {
            sendNetCloseWindow(display, found->client);
        }
    });
}

void X11PlayerWindows::moveToBottom(const std::string& title, int x, int y) {
    withDisplay([&](Display* display) {
        const auto found = findWindowByTitle(display, title);
        if (!found) {
            return;
        }
        XWindowChanges changes{};
        changes.x = x;
        changes.y = y;
        changes.stack_mode = Below;
        // The mask names position and stacking alone, so the size stays. Below without a sibling
        // means under all siblings. The top-level window is moved, as the titled one may lie
        // deeper inside it.
        XConfigureWindow(display, found->toplevel, CWX | CWY | CWStackMode, &changes);
        XMapWindow(display, found->toplevel);
        XFlush(display);
    });
}
