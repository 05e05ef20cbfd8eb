/*
 * Keeps paths and names in two parallel vectors, where the same index means the same entry. Each
 * change alters both between the matching begin and end calls, which keep attached views and their
 * selection in step.
 */
#include "ui/widgets/playlist_model.h"

#include <stdexcept>

QString PlaylistModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return names_[static_cast<std::size_t>(row)];
}

void PlaylistModel::append(std::string path, QString name) {
    const int row = rowCount();
    // Rows are announced by their final numbers: with 3 entries the new one is row 3.
    beginInsertRows(QModelIndex(), row, row);
    paths_.push_back(std::move(path));
    names_.push_back(std::move(name));
    endInsertRows();
}

std::string PlaylistModel::take(int row) {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("no playlist entry at this row");
    beginRemoveRows(QModelIndex(), row, row);
    // Moved out first, since erase destroys the element.
    std::string path = std::move(paths_[static_cast<std::size_t>(row)]);
    paths_.erase(paths_.begin() + row);
    names_.erase(names_.begin() + row);
    endRemoveRows();
    return path;
}

void PlaylistModel::replace(std::vector<std::string> paths, std::vector<QString> names) {
    // Checked before the reset begins, so a refused call leaves the old entries untouched.
    if (paths.size() != names.size())
        throw std::invalid_argument("playlist paths and names differ in number");
    beginResetModel();
    paths_ = std::move(paths);
    names_ = std::move(names);
    endResetModel();
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    // Entries have no children; only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return names_[static_cast<std::size_t>(index.row())];
}
