#include "platform/x11_window_search.h"

#include <X11/Xatom.h>
#include <vector>

namespace {

// A property's items as Xlib hands them over (chars for format 8, longs for format 32) when
// the window has it in that format and of that type (AnyPropertyType: of any); nothing
// otherwise, or when the window no longer exists.
template <class Item>
std::optional<std::vector<Item>> propertyItems(Display* display, Window window, Atom property,
                                               Atom wantedType, int wantedFormat, long length) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, length, False, wantedType,
                                          &type, &format, &count, &remaining, &data);
    std::optional<std::vector<Item>> items;
    if (status == Success && type != None &&
        (wantedType == AnyPropertyType || type == wantedType) && format == wantedFormat &&
        data != nullptr) {
        const auto* first = reinterpret_cast<const Item*>(data);
        items.emplace(first, first + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

// The raw bytes of a property of 8-bit format, of any type; nothing when the
// window does not have it (or no longer exists).
std::optional<std::string> textProperty(Display* display, Window window, Atom property) {
    const auto bytes = propertyItems<char>(display, window, property, AnyPropertyType, 8, 4096);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool hasTitle(Display* display, Window window, const std::string& title) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    return textProperty(display, window, netName) == title ||
           textProperty(display, window, XA_WM_NAME) == title;
}

// The window manager's list of client windows; empty without one.
std::vector<Window> clientList(Display* display, Window root) {
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    // Xlib hands 32-bit properties over as an array of long.
    return propertyItems<unsigned long>(display, root, list, XA_WINDOW, 32, 65536)
        .value_or(std::vector<Window>{});
}

// Children of `window` from the top of the stack down; empty when it is gone.
std::vector<Window> childrenTopFirst(Display* display, Window window) {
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

std::optional<Window> findInSubtree(Display* display, Window window, const std::string& title) {
    if (hasTitle(display, window, title)) {
        return window;
    }
    for (Window child : childrenTopFirst(display, window)) {
        if (auto found = findInSubtree(display, child, title)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<FoundWindow> findWindowByTitle(Display* display, const std::string& title) {
    const Window root = DefaultRootWindow(display);
    for (Window client : clientList(display, root)) {
        if (hasTitle(display, client, title)) {
            return FoundWindow{client, client};
        }
    }
    for (Window toplevel : childrenTopFirst(display, root)) {
        if (auto client = findInSubtree(display, toplevel, title)) {
            return FoundWindow{*client, toplevel};
        }
    }
    return std::nullopt;
}
