#include "paint_watch.h"

#include "clock.h"
#include "x_property.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <poll.h>
#include <stdexcept>

namespace {

// A window may be gone by the time a request about it arrives (a short-lived helper window);
// such errors say nothing about the programs measured and must not end the harness.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

PaintWatch::PaintWatch() {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no Damage extension");
    }
    XSetErrorHandler(ignoreError);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

PaintWatch::~PaintWatch() {
    XCloseDisplay(display_);
}

void PaintWatch::follow(pid_t pid) {
    pid_ = pid;
    window_ = None;
    mappedAt_ = 0;
    paintedAt_ = 0;
    otherWindows_ = 0;
}

bool PaintWatch::waitForPaint(double deadline) {
    while (paintedAt_ == 0 && handleEvents(deadline)) {
    }
    return paintedAt_ != 0;
}

void PaintWatch::watchUntil(double deadline) {
    while (handleEvents(deadline)) {
    }
}

// Handles what has arrived, or else waits for more; false once the deadline has passed.
bool PaintWatch::handleEvents(double deadline) {
    const double left = deadline - secondsNow();
    if (left <= 0)
        return false;
    if (XPending(display_) > 0) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
        return true;
    }
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    ::poll(&connection, 1, std::max(1, static_cast<int>(left * 1000)));
    return true;
}

// Damage is attached to every new top-level window at once, well before its program can draw
// into it; which program owns it is only known at its mapping, after its properties are set.
// The server frees each Damage object with its window.
void PaintWatch::handle(const XEvent& event) {
    if (event.type == CreateNotify)
        XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
    else if (event.type == MapNotify)
        onMapped(event.xmap);
    else if (event.type == damageEventBase_ + XDamageNotify)
        onDamaged(reinterpret_cast<const XDamageNotifyEvent&>(event));
}

void PaintWatch::onMapped(const XMapEvent& event) {
    if (pid_ == 0 || event.override_redirect || ownerOf(event.window) != pid_)
        return;
    if (window_ == None) {
        window_ = event.window;
        mappedAt_ = secondsNow();
    } else if (event.window != window_) {
        ++otherWindows_;
    }
}

// Drawing before the mapping (none is expected) is cleared so that the next drawing reports
// again; the first drawing after it is the first paint. Qt creates its windows without a
// background, so the server paints nothing itself at the mapping: the first damage is the
// program's own drawing.
void PaintWatch::onDamaged(const XDamageNotifyEvent& event) {
    if (event.drawable == window_ && mappedAt_ != 0 && paintedAt_ == 0)
        paintedAt_ = secondsNow();
    else if (paintedAt_ == 0)
        XDamageSubtract(display_, event.damage, None, None);
}

pid_t PaintWatch::ownerOf(Window window) {
    return static_cast<pid_t>(
        firstPropertyValue(display_, window, pidAtom_, XA_CARDINAL).value_or(0));
}
