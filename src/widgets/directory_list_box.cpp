/*
 * Keeps one clean absolute path as the directory shown and rebuilds the tree view around it. Moves
 * from code and from activated entries meet in setDirectoryPath, which stores the path, refills
 * the model and then emits the signal, so listeners already find the new directory in place.
 * reread takes the same last two steps without changing the path.
 */
#include "widgets/directory_list_box.h"

#include "platform/directory_listing.h"
#include "texts/fs_name.h"
#include "widgets/directory_tree_model.h"

namespace {

// `path` made absolute against the current directory, with "." and ".." folded and no empty
// or trailing component, as the directory list keeps it. Links are not followed.
std::string cleanAbsolutePath(const std::string& path) {
    const std::string absolute = path.starts_with('/') ? path : currentDirectory() + '/' + path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "/a/../b//" gives the parts "", "a", "..", "b", "" and "": "a" is pushed and popped again,
    // the empty ones are skipped, and "/b" remains. A ".." at the root has nothing to pop and is
    // dropped.
    while (start <= absolute.size()) {
        const std::size_t end = std::min(absolute.find('/', start), absolute.size());
        const std::string part = absolute.substr(start, end - start);
        if (part == ".." && !parts.empty())
            parts.pop_back();
        else if (!part.empty() && part != "." && part != "..")
            parts.push_back(part);
        start = end + 1;
    }
    std::string clean;
    for (const std::string& part : parts)
        clean += '/' + part;
    return clean.empty() ? "/" : clean;
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent)
    : QTreeView(parent), model_(new DirectoryTreeModel(this)) {
    setModel(model_);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (index == model_->directoryIndex())
            reread();
        else
            setDirectoryPath(model_->pathAt(index));
    });
    // The signal emitted here comes before anyone outside can connect, so an owner has to ask for
    // the first directory itself.
    setDirectoryPath(currentDirectory());
}

QString DirectoryListBox::directory() const {
    return fileNameText(directory_);
}

void DirectoryListBox::setDirectory(const QString& path) {
    setDirectoryPath(fileNameBytes(path));
}

void DirectoryListBox::setDirectoryPath(const std::string& path) {
    if (path.empty() || !isDirectory(path))
        return;
    const std::string clean = cleanAbsolutePath(path);
    if (clean == directory_)
        return;
    directory_ = clean;
    fill();
    emit directoryChanged();
}

void DirectoryListBox::reread() {
    // When the directory has gone meanwhile, the old list stays and nothing is emitted.
    if (!isDirectory(directory_))
        return;
    fill();
    emit directoryChanged();
}

void DirectoryListBox::fill() {
    model_->setDirectory(directory_, subdirectoryNamesIn(directory_));
    const QModelIndex shown = model_->directoryIndex();
    // The model reset has closed every branch, so the shown entry and each ancestor up to "/" are
    // opened again.
    for (QModelIndex index = shown; index.isValid(); index = index.parent())
        expand(index);
    setCurrentIndex(shown);
    scrollTo(shown);
}
