#pragma once

class QWidget;

// Shows a top-level window: centred on the screen the first time, afterwards
// where it was last; raised and activated.
void showWindow(QWidget* window);

// The look every window shares: fixed at its design size, the program's icon,
// the desktop's sans-serif font at 11 pixels.
void setUpWindowLook(QWidget* window);

// Sends every shown top-level window of the program to the taskbar.
void minimizeShownWindows();

// Puts a top-level window into the layer of windows that stay on top of the others, or takes
// it out, without hiding it (as setWindowFlags would): its dialogs follow it there.
void keepOnTop(QWidget* window, bool onTop);
