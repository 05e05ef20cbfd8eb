#pragma once

// A window of another program on the test's X server, and the stacking order of the
// windows as the window manager keeps it. Include after Qt's headers: Xlib's macros (None,
// Bool, ...) would confuse them and moc.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <vector>

// A window of another program, opened as a player opens its window.
class ForeignWindow {
  public:
    ForeignWindow() : display_(XOpenDisplay(nullptr)) {
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 10, 10, 230, 160, 0, 0, 0);
        XStoreName(display_, window_, "WinPlay3");
        XSelectInput(display_, window_, FocusChangeMask);
        XMapWindow(display_, window_);
        XSync(display_, False);
    }
    ~ForeignWindow() {
        XDestroyWindow(display_, window_);
        XCloseDisplay(display_);
    }
    ForeignWindow(const ForeignWindow&) = delete;
    ForeignWindow& operator=(const ForeignWindow&) = delete;

    // Asks the window manager to activate the window, as the user choosing it in a pager.
    void activate() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, DefaultRootWindow(display_), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XSync(display_, False);
    }
    bool hasKeyboard() const {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        return focus == window_;
    }

    // How many times the window has been given the keyboard so far.
    int keyboardGains() {
        while (XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            if (event.type == FocusIn && event.xfocus.detail != NotifyPointer)
                ++keyboardGains_;
        }
        return keyboardGains_;
    }

    Window id() const { return window_; }

  private:
    Display* display_;
    Window window_ = 0;
    int keyboardGains_ = 0;
};

// The client windows the window manager manages, from the bottom of the stack to the top
// (_NET_CLIENT_LIST_STACKING).
inline std::vector<Window> stackingOrder(Display* display) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        format == 32) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data != nullptr)
        XFree(data);
    return windows;
}
