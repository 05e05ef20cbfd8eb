/*
 * Keeps three parallel vectors and a running total in step: index i in each vector belongs to row
 * i. Changes to the rows and the total lie between the matching begin and end calls, through which
 * attached views follow them. Batches of uneven length and rows out of range are refused by an
 * exception before the begin call, so the model stays as it was.
 */
#include "widgets/playlist_model.h"

#include <numeric>
#include <stdexcept>

namespace {

// Uneven vectors would leave rows without a name or time, and data() would read past the end of
// names_.
void requireOneLength(const PlaylistEntries& entries) {
    if (entries.names.size() != entries.paths.size() ||
        entries.times.size() != entries.paths.size())
        throw std::invalid_argument("playlist paths, names and times differ in number");
}

PlayingTime sumOf(const std::vector<PlayingTime>& times) {
    return std::accumulate(times.begin(), times.end(), PlayingTime{0});
}

template <typename T> void moveToEnd(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

void PlaylistEntries::reserve(std::size_t count) {
    paths.reserve(count);
    names.reserve(count);
    times.reserve(count);
}

// Grows all three vectors together, which is what requireOneLength() later checks.
void PlaylistEntries::push(std::string path, QString name, PlayingTime time) {
    paths.push_back(std::move(path));
    names.push_back(std::move(name));
    times.push_back(time);
}

QString PlaylistModel::nameAt(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return names_[static_cast<std::size_t>(row)];
}

void PlaylistModel::append(std::string path, QString name, PlayingTime time) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    paths_.push_back(std::move(path));
    names_.push_back(std::move(name));
    times_.push_back(time);
    total_ += time;
    endInsertRows();
}

void PlaylistModel::append(PlaylistEntries entries) {
    requireOneLength(entries);
    // An empty batch would give a last row below the first, which beginInsertRows() does not
    // allow.
    if (entries.paths.empty())
        return;
    const int first = rowCount();
    // The last row is inclusive: 3 entries added to 5 rows are announced as rows 5 to 7.
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(entries.paths.size()) - 1);
    total_ += sumOf(entries.times);
    moveToEnd(paths_, entries.paths);
    moveToEnd(names_, entries.names);
    moveToEnd(times_, entries.times);
    endInsertRows();
}

std::string PlaylistModel::take(int row) {
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("no playlist entry at this row");
    const auto at = static_cast<std::size_t>(row);
    beginRemoveRows(QModelIndex(), row, row);
    // The path and the time are read before the erasures, after which this index belongs to the
    // next entry.
    std::string path = std::move(paths_[at]);
    total_ -= times_[at];
    paths_.erase(paths_.begin() + row);
    names_.erase(names_.begin() + row);
    times_.erase(times_.begin() + row);
    endRemoveRows();
    return path;
}

void PlaylistModel::replace(PlaylistEntries entries) {
    requireOneLength(entries);
    beginResetModel();
    paths_ = std::move(entries.paths);
    names_ = std::move(entries.names);
    times_ = std::move(entries.times);
    // Summed from times_, because entries.times has been moved from by now.
    total_ = sumOf(times_);
    endResetModel();
}

int PlaylistModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return names_[static_cast<std::size_t>(index.row())];
}
