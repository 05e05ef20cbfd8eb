/*
 * Puts a list view over a PlaylistModel that it creates as its child, and answers queries from
 * that model. Each change goes to the model first and to announceChange() after it, so slots of
 * countChanged and totalChanged find the rows and the total already updated.
 */
#include "widgets/playlist_list.h"

#include "widgets/playlist_model.h"
#include "widgets/row_selection.h"

PlaylistList::PlaylistList(QWidget* parent) : QListView(parent), model_(new PlaylistModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the height of the first: a long list is laid out without measuring it.
    setUniformItemSizes(true);
    // Must follow setModel(), which gives the view the selection model used here; another
    // setModel() would bring a new one and leave this connection on the old.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlaylistList::entrySelectionChanged);
}

int PlaylistList::entryCount() const {
    return model_->rowCount();
}

const std::vector<std::string>& PlaylistList::paths() const {
    return model_->paths();
}

PlayingTime PlaylistList::playingTime() const {
    return model_->total();
}

QString PlaylistList::text(int row) const {
    return model_->nameAt(row);
}

int PlaylistList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlaylistList::selectRow(int row) {
    selectOnlyRow(*this, row);
}

void PlaylistList::appendEntry(const std::string& path, const QString& displayName,
                               PlayingTime playingTime) {
    model_->append(path, displayName, playingTime);
    announceChange();
}

void PlaylistList::appendEntries(PlaylistEntries entries) {
    model_->append(std::move(entries));
    announceChange();
}

// The model throws for a row that does not exist, and then no signal is sent.
std::string PlaylistList::takeEntry(int row) {
    std::string path = model_->take(row);
    announceChange();
    return path;
}

void PlaylistList::clearEntries() {
    replaceEntries({});
}

void PlaylistList::replaceEntries(PlaylistEntries entries) {
    model_->replace(std::move(entries));
    announceChange();
}

// Also runs after an empty batch, so a slot can receive an unchanged count and total.
void PlaylistList::announceChange() {
    emit countChanged(entryCount());
    emit totalChanged(playingTime());
}
