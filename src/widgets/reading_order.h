#pragma once

class QWidget;

// Chains the window's keyboard-focusable controls in reading order: row by row from the
// top, left to right within a row. Controls whose centres lie a few pixels apart in
// height share a row, as a check box and the spin box beside it do. Parts of a composite
// control (a spin box's edit) stay with their control.
void setReadingTabOrder(QWidget* window);
