/*
 * Reads one item of a window property in a single request and turns any unusable reply into an
 * empty optional.
 */
#include "x_property.h"

std::optional<unsigned long> firstPropertyValue(Display* display, Window window, Atom property,
                                                Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    // Xlib hands 32-bit values over as longs.
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && format == 32 && count >= 1)
        value = reinterpret_cast<unsigned long*>(data)[0];
    // A property of another type gives a count of 0 but can still allocate a buffer, so freeing
    // must not depend on `value`.
    if (data != nullptr)
        XFree(data);
    return value;
}
