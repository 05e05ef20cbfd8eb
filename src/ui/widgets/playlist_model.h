#pragma once

#include <QAbstractListModel>
#include <QString>
#include <string>
#include <vector>

// The playlist's entries, one row each: the full path of the entry's file in file-system bytes
// and the name the row shows. Paths and names are one store, so they cannot disagree.
class PlaylistModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& paths() const { return paths_; }
    QString nameAt(int row) const;

    void append(std::string path, QString name);
    // Removes `row` and returns its path.
    std::string take(int row);
    // Replaces every row at once (a model reset); the two lists must be of one length.
    void replace(std::vector<std::string> paths, std::vector<QString> names);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<std::string> paths_;
    std::vector<QString> names_;
};
