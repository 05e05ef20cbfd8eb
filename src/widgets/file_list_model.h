#pragma once

#include <QAbstractListModel>
#include <string>
#include <vector>

// The names of the file list, one row each, kept as the file system stores them: a name in
// another coding than the desktop's still names its file. A row shows its name decoded, and
// only when a view asks for it, so a long list costs little more than its names.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces every row at once (a model reset).
    void setNames(std::vector<std::string> names);
    // The name of `row` in file-system bytes; empty for a row that does not exist.
    std::string nameAt(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::vector<std::string> names_;
};
