#pragma once

#include <X11/Xlib.h>
#include <optional>
#include <string>

// A window found by its title: `client` carries the title, `toplevel` is the
// window to move (the client itself when a window manager lists it, else the
// child of the root that holds it).
struct FoundWindow {
    Window client = 0;
    Window toplevel = 0;
};

// The first top-level window whose _NET_WM_NAME or WM_NAME equals `title`
// exactly: from the window manager's _NET_CLIENT_LIST when there is one, else
// by walking the window tree from the root, topmost first.
std::optional<FoundWindow> findWindowByTitle(Display* display, const std::string& title);
