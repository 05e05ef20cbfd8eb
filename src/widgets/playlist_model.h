#pragma once

#include "core/playing_time.h"

#include <QAbstractListModel>
#include <QString>
#include <string>
#include <vector>

// Entries gathered apart from the playlist (by Open, by Add of several files) and put in at
// once: the same number of paths, names and playing times.
struct PlaylistEntries {
    std::vector<std::string> paths;
    std::vector<QString> names;
    std::vector<PlayingTime> times;

    void reserve(std::size_t count);
    void push(std::string path, QString name, PlayingTime time);
};

// The playlist's entries, one row each: the full path of the entry's file in file-system bytes,
// the name the row shows and the playing time it was added with, and the sum of those times.
// Paths, names and times are one store, so they cannot disagree; removing an entry takes off
// exactly the time it brought, so the total never drifts.
class PlaylistModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& paths() const { return paths_; }
    QString nameAt(int row) const;
    PlayingTime total() const { return total_; }

    void append(std::string path, QString name, PlayingTime time);
    // Appends every entry after the last row, in their order, as one insertion.
    void append(PlaylistEntries entries);
    // Removes `row` and returns its path.
    std::string take(int row);
    // Replaces every row at once (a model reset).
    void replace(PlaylistEntries entries);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<std::string> paths_;
    std::vector<QString> names_;
    std::vector<PlayingTime> times_;
    PlayingTime total_{0};
};
