/*
 * Shows the playlist model and passes changes on to it, emitting a signal after each so that
 * listeners read the new state. The model owns paths and names, while the total playing time is
 * kept here. Adding or taking an entry leaves that total alone; the caller adjusts it with
 * addSeconds.
 */
#include "ui/widgets/playlist_list.h"

#include "ui/widgets/playlist_model.h"

PlaylistList::PlaylistList(QWidget* parent) : QListView(parent), model_(new PlaylistModel(this)) {
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the height of the first: a long list is laid out without measuring it.
    setUniformItemSizes(true);
    // Must follow setModel, which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PlaylistList::entrySelectionChanged);
}

int PlaylistList::entryCount() const {
    return model_->rowCount();
}

// This refers to the model's own storage, so a caller that needs the paths across a change copies
// them.
const std::vector<std::string>& PlaylistList::paths() const {
    return model_->paths();
}

QString PlaylistList::text(int row) const {
    return model_->nameAt(row);
}

int PlaylistList::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void PlaylistList::selectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void PlaylistList::appendEntry(const std::string& path, const QString& displayName) {
    model_->append(path, displayName);
    emit countChanged(entryCount());
}

std::string PlaylistList::takeEntry(int row) {
    // A row that does not exist makes take throw, and then no countChanged is emitted.
    std::string path = model_->take(row);
    emit countChanged(entryCount());
    return path;
}

void PlaylistList::clearEntries() {
    replaceEntries({}, {}, 0);
}

void PlaylistList::replaceEntries(std::vector<std::string> paths, std::vector<QString> names,
                                  std::int32_t totalSeconds) {
    // Lists of unequal length throw here, before the total or any signal changes. Both values are
    // stored before the first signal, so its listeners already see the new total.
    model_->replace(std::move(paths), std::move(names));
    totalSeconds_ = totalSeconds;
    emit countChanged(entryCount());
    emit totalChanged(totalSeconds_);
}

void PlaylistList::addSeconds(std::int32_t seconds) {
    totalSeconds_ += seconds;
    emit totalChanged(totalSeconds_);
}
