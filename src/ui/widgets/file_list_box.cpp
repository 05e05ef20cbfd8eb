/*
 * Lists a directory's MP3 files and reports selection changes and refills through one signal. The
 * directory and the names are held as file-system bytes, from which selectedPath builds the path;
 * text is made from them only for showing. Refilling holds back the selection's own signals until
 * the new names are in place.
 */
#include "ui/widgets/file_list_box.h"

#include "platform/directory_listing.h"
#include "ui/support/fs_name.h"
#include "ui/widgets/file_list_model.h"

FileListBox::FileListBox(QWidget* parent) : QListView(parent), model_(new FileListModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the height of the first: a long list is laid out without measuring it.
    setUniformItemSizes(true);
    // Connected after setModel, because that call gives the view a new selection model.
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
    // Clearing can itself report a selection change, which the flag above suppresses.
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
    // The search stops at the first hit and compares whole texts, letter case included.
    const QModelIndexList found =
        model_->match(model_->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

int FileListBox::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FileListBox::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    // An invalid index covers -1 as well as a row past the end.
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

std::string FileListBox::selectedPath() const {
    const int row = selectedRow();
    if (row < 0)
        return {};
    std::string path = directory_;
    // The root directory already ends in a slash: "/" gives "/a.mp3", while "/music" gives
    // "/music/a.mp3".
    if (!path.ends_with('/'))
        path += '/';
    return path + model_->nameAt(row);
}

QString FileListBox::fileName() const {
    return fileNameText(selectedPath());
}
