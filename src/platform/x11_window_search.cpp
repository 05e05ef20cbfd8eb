#include "platform/x11_window_search.h"

#include <X11/Xatom.h>
#include <vector>

namespace {

// The raw bytes of a property of 8-bit format, of any type; nothing when the
// window does not have it (or no longer exists).
std::optional<std::string> TextProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, property, 0, 4096, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
    std::optional<std::string> text;
    if (status == Success && type != None && format == 8 && data != nullptr) {
        text = std::string(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return text;
}

bool HasTitle(Display* display, Window window, const std::string& title) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    return TextProperty(display, window, netName) == title ||
           TextProperty(display, window, XA_WM_NAME) == title;
}

std::vector<Window> ClientList(Display* display, Window root) {
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Window> windows;
    if (XGetWindowProperty(display, root, list, 0, 65536, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && data != nullptr) {
        // Xlib hands 32-bit properties over as an array of long.
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        windows.assign(ids, ids + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return windows;
}

// Children of `window` from the top of the stack down; empty when it is gone.
std::vector<Window> ChildrenTopFirst(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 &&
        children != nullptr) {
        result.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return {result.rbegin(), result.rend()};
}

std::optional<Window> FindInSubtree(Display* display, Window window, const std::string& title) {
    if (HasTitle(display, window, title)) {
        return window;
    }
    for (Window child : ChildrenTopFirst(display, window)) {
        if (auto found = FindInSubtree(display, child, title)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FoundWindow> findWindowByTitle(Display* display, const std::string& title) {
    const Window root = DefaultRootWindow(display);
    for (Window client : ClientList(display, root)) {
        if (HasTitle(display, client, title)) {
            return FoundWindow{client, client};
        }
    }
    for (Window toplevel : ChildrenTopFirst(display, root)) {
        if (auto client = FindInSubtree(display, toplevel, title)) {
            return FoundWindow{*client, toplevel};
        }
    }
    return std::nullopt;
}
