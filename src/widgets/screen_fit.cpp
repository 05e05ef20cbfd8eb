/*
 * Works out sizes and positions for fitting a window to a screen, returning them without moving or
 * resizing anything.
 */
#include "widgets/screen_fit.h"

#include <QWidget>

#include <algorithm>

namespace {

// Title bars of the common desktops are at most this high at their usual sizes.
constexpr QMargins kUnknownFrame(4, 32, 4, 4);

} // namespace

QSize fittedWindowSize(const QSize& page, const QSize& room, int scrollBar) {
    QSize fitted = page.boundedTo(room);
    const bool scrollsDown = fitted.height() < page.height();
    if (scrollsDown)
        fitted.setWidth(std::min(page.width() + scrollBar, room.width()));
    // The vertical bar takes its width from the page. With page 800x600, room 810x500 and bar 15,
    // the width becomes min(815, 810) = 810, which leaves 795 for 800, so the page scrolls across
    // as well.
    const bool scrollsAcross = fitted.width() - (scrollsDown ? scrollBar : 0) < page.width();
    if (scrollsAcross)
        fitted.setHeight(std::min(page.height() + scrollBar, room.height()));
    return fitted;
}

QMargins windowFrame(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (outer == inner)
        return kUnknownFrame;
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint placedInside(const QRect& frame, const QRect& area) {
    QPoint topLeft = frame.topLeft();
    // QRect's right() is left + width - 1, hence the + 1.
    topLeft.setX(std::min(topLeft.x(), area.right() + 1 - frame.width()));
    topLeft.setY(std::min(topLeft.y(), area.bottom() + 1 - frame.height()));
    // The left and top limits are applied last, so they win when the frame is larger than the
    // area.
    topLeft.setX(std::max(topLeft.x(), area.left()));
    topLeft.setY(std::max(topLeft.y(), area.top()));
    return topLeft;
}
