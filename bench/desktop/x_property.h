#pragma once

#include <X11/Xlib.h>
#include <optional>

// The first value of a window's property of 32-bit format and the given type (a pid, a
// WM_STATE); nothing when the window lacks it or is gone.
std::optional<unsigned long> firstPropertyValue(Display* display, Window window, Atom property,
                                                Atom type);
