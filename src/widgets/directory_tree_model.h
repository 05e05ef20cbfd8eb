#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <string>
#include <vector>

// The directory list's tree: the shown directory's ancestors from the root "/" down, each the
// one child of the one before, the directory itself last, and its subdirectories as its
// children. Names stay bytes as the file system stores them and are decoded only to be shown,
// so a folder whose name is not valid in the desktop's coding can still be opened.
class DirectoryTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    explicit DirectoryTreeModel(QObject* parent = nullptr);

    // Shows `directory` (absolute and clean, in file-system bytes) and these names of its
    // subdirectories, in one model reset.
    void setDirectory(const std::string& directory, std::vector<std::string> subdirectories);
    // The index of the directory shown; its ancestors are its parent, grandparent, ...
    QModelIndex directoryIndex() const;
    // The full path of an entry in file-system bytes; empty for an invalid index.
    std::string pathAt(const QModelIndex& index) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    // An entry's id: its place in the ancestors (0 = "/"), or after them, its place among the
    // subdirectories.
    std::size_t idOf(const QModelIndex& index) const { return index.internalId(); }
    bool isAncestor(std::size_t id) const { return id < ancestors_.size(); }

    std::vector<std::string> ancestors_; // "/", then each name down to the directory shown
    std::vector<std::string> subdirectories_;
    QIcon open_;
    QIcon closed_;
};
