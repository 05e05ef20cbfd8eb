// Sees, as an ordinary X client, when a started program maps its first top-level window and
// when that window is first drawn on. The root window's SubstructureNotify events announce
// every new top-level window and its mapping; a Damage object on each new window reports the
// first drawing into it.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <sys/types.h>

class PaintWatch {
  public:
    // Connects to $DISPLAY; throws when there is no X server or it lacks the Damage extension.
    PaintWatch();
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // Forgets the program followed so far and follows `pid` from now on.
    void follow(pid_t pid);

    // Handles X events until the followed program's first window was drawn on or `deadline`
    // (secondsNow()) passed; true when it was drawn on.
    bool waitForPaint(double deadline);

    // Handles X events until `deadline`, still counting the windows the program maps.
    void watchUntil(double deadline);

    // When the first top-level window was mapped and first drawn on (secondsNow() times).
    double mappedAt() const { return mappedAt_; }
    double paintedAt() const { return paintedAt_; }
    // The followed program's first top-level window; None before it was mapped.
    Window window() const { return window_; }
    // The program's top-level windows mapped after the first one.
    int otherWindows() const { return otherWindows_; }

  private:
    bool handleEvents(double deadline);
    void handle(const XEvent& event);
    void onMapped(const XMapEvent& event);
    void onDamaged(const XDamageNotifyEvent& event);
    pid_t ownerOf(Window window);

    Display* display_ = nullptr;
    Atom pidAtom_ = None;
    int damageEventBase_ = 0;
    pid_t pid_ = 0;
    Window window_ = None;
    double mappedAt_ = 0;
    double paintedAt_ = 0;
    int otherWindows_ = 0;
};
