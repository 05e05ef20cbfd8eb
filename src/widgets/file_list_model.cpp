/*
 * Swaps whole name lists in under a model reset and hands them out two ways: raw bytes by row
 * number, decoded text by index.
 */
#include "widgets/file_list_model.h"

#include "texts/fs_name.h"

void FileListModel::setNames(std::vector<std::string> names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

std::string FileListModel::nameAt(int row) const {
    // Both ends are checked first, since a negative row would turn into a huge index in the cast.
    if (row < 0 || row >= rowCount())
        return {};
    return names_[static_cast<std::size_t>(row)];
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return fileNameText(names_[static_cast<std::size_t>(index.row())]);
}
