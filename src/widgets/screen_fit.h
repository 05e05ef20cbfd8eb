#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Keeping a window of fixed-position controls usable on a screen smaller than
// its design: the window shrinks to the screen and its page scrolls.

// The size of a window that shows a page of `page` size in a scroll area, in
// `room` (the screen's free area less the window frame): the page's own size
// where it fits, else as much as the room holds, widened (or heightened) by
// `scrollBar` for the scroll bar the page then needs.
QSize fittedWindowSize(const QSize& page, const QSize& room, int scrollBar);

// The window frame around a top-level window, as the window manager drew it;
// before the window was first shown, room for a title bar and thin borders.
QMargins windowFrame(const QWidget* window);

// Where a window of `frame` (its outer rectangle) lies wholly in `area`:
// moved in from any edge it crosses, the top-left kept in when it cannot fit.
QPoint placedInside(const QRect& frame, const QRect& area);
