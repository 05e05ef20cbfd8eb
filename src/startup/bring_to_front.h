#pragma once

class QWidget;

// Shows a top-level window in front of the others and gives it the focus:
// restored when minimized, shown when hidden, raised and activated.
void bringToFront(QWidget* window);
