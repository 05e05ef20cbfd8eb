#include "widgets/file_list_box.h"

#include "platform/directory_listing.h"
#include "texts/fs_name.h"
#include "widgets/file_list_model.h"
#include "widgets/row_selection.h"

#include <algorithm>

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row has the height of the first: a long list is laid out without measuring it.
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!refilling_)
            emit changed();
    });
}

QString FileListBox::directory() const {
    return fileNameText(directory_);
}

void FileListBox::setDirectory(const QString& directory) {
    setDirectoryPath(fileNameBytes(directory));
}

void FileListBox::setDirectoryPath(const std::string& directory) {
    directory_ = directory;
    refilling_ = true; // one changed() for the whole refill
    model_->setNames(mp3FileNamesIn(directory_));
    selectionModel()->clear();
    refilling_ = false;
    emit changed();
}

int FileListBox::count() const {
    return model_->rowCount();
}

QString FileListBox::text(int row) const {
    return model_->index(row, 0).data().toString();
}

int FileListBox::findRow(const QString& text) const {
    const QModelIndexList found =
        model_->match(model_->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

// Read from the selection's ranges rather than from a list of its rows: after Ctrl+A in a
// folder of 100,000 files, each change of the buttons' states asks for the selected row.
int FileListBox::selectedRow() const {
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current))
        return current.row();
    int first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (first < 0 || range.top() < first)
            first = range.top();
    return first;
}

std::vector<int> FileListBox::selectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in the order they were selected; a row that two of them share counts once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void FileListBox::selectRow(int row) {
    selectOnlyRow(*this, row);
}

std::string FileListBox::selectedPath() const {
    const int row = selectedRow();
    return row < 0 ? std::string() : pathAt(row);
}

std::vector<std::string> FileListBox::selectedPaths() const {
    std::vector<std::string> paths;
    for (const int row : selectedRows())
        paths.push_back(pathAt(row));
    return paths;
}

std::string FileListBox::pathAt(int row) const {
    std::string path = directory_;
    if (!path.ends_with('/'))
        path += '/';
    return path + model_->nameAt(row);
}

QString FileListBox::fileName() const {
    return fileNameText(selectedPath());
}
