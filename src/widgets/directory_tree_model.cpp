/*
 * Presents two flat lists as a tree without any node objects. Each index carries an id that counts
 * through the ancestors first and then through the subdirectories, and index, parent, rowCount and
 * pathAt work out the structure from that id and the number of ancestors. The ids hold only until
 * the next setDirectory, which replaces both lists inside a model reset.
 */
#include "widgets/directory_tree_model.h"

#include "texts/fs_name.h"

DirectoryTreeModel::DirectoryTreeModel(QObject* parent)
    : QAbstractItemModel(parent), ancestors_{"/"},
      open_(QStringLiteral(":/images/icons/folder_open.png")),
      closed_(QStringLiteral(":/images/icons/folder_closed.png")) {}

void DirectoryTreeModel::setDirectory(const std::string& directory,
                                      std::vector<std::string> subdirectories) {
    beginResetModel();
    ancestors_.assign(1, "/");
    std::size_t start = 0;
    while (start < directory.size()) {
        const std::size_t end = std::min(directory.find('/', start), directory.size());
        // Skips the empty piece before the leading slash: "/home/music" gives "/", "home", "music"
        // with ids 0, 1 and 2, and its subdirectories start at id 3.
        if (end > start)
            ancestors_.push_back(directory.substr(start, end - start));
        start = end + 1;
    }
    subdirectories_ = std::move(subdirectories);
    endResetModel();
}

QModelIndex DirectoryTreeModel::directoryIndex() const {
    return createIndex(0, 0, ancestors_.size() - 1);
}

std::string DirectoryTreeModel::pathAt(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::size_t id = idOf(index);
    // A subdirectory's path runs through all the ancestors before its own name is added.
    const std::size_t depth = isAncestor(id) ? id : ancestors_.size() - 1;
    std::string path;
    // Starts at 1 because each step adds its own slash; taking in the "/" at 0 would double it.
    // For the root itself nothing is added, and the return below supplies "/".
    for (std::size_t i = 1; i <= depth; ++i)
        path += '/' + ancestors_[i];
    if (!isAncestor(id))
        path += '/' + subdirectories_[id - ancestors_.size()];
    return path.empty() ? "/" : path;
}

QModelIndex DirectoryTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(0, 0, quintptr{0});
    const std::size_t id = idOf(parent);
    // An ancestor above the last has the next ancestor as its one child; only the last one leads
    // on to the subdirectories.
    if (id + 1 < ancestors_.size())
        return createIndex(0, 0, id + 1);
    return createIndex(row, 0, ancestors_.size() + static_cast<std::size_t>(row));
}

// Every ancestor is the only child of the one above it, so its row is 0.
QModelIndex DirectoryTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const std::size_t id = idOf(child);
    if (id == 0)
        return {};
    return createIndex(0, 0, isAncestor(id) ? id - 1 : ancestors_.size() - 1);
}

int DirectoryTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return 1;
    if (parent.column() != 0)
        return 0;
    const std::size_t id = idOf(parent);
    if (id + 1 < ancestors_.size())
        return 1;
    // Subdirectories report no rows, so the view treats them as leaves until one becomes the
    // directory shown.
    return id + 1 == ancestors_.size() ? static_cast<int>(subdirectories_.size()) : 0;
}

int DirectoryTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant DirectoryTreeModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const std::size_t id = idOf(index);
    if (role == Qt::DecorationRole)
        return isAncestor(id) ? open_ : closed_;
    if (role != Qt::DisplayRole)
        return {};
    return fileNameText(isAncestor(id) ? ancestors_[id] : subdirectories_[id - ancestors_.size()]);
}
