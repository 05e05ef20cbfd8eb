#pragma once

class QAbstractItemView;

// Selects the view's row `row` (column 0) alone and makes it current, as a click does; a row
// that does not exist (-1) selects nothing.
void selectOnlyRow(QAbstractItemView& view, int row);
