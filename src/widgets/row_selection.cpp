/*
 * Turns a row number into the view's selection and current index.
 */
#include "widgets/row_selection.h"

#include <QAbstractItemView>

void selectOnlyRow(QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    if (!index.isValid()) {
        // Drops the current index too, not just the selection.
        view.selectionModel()->clear();
        return;
    }
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
