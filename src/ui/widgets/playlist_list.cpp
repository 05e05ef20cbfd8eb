#include "ui/widgets/playlist_list.h"

PlaylistList::PlaylistList(QWidget* parent) : QListWidget(parent) {}

void PlaylistList::appendEntry(const std::string& path, const QString& displayName) {
    paths_.push_back(path);
    addItem(displayName);
    emit countChanged(entryCount());
}

std::string PlaylistList::takeEntry(int row) {
    std::string path = paths_.at(static_cast<std::size_t>(row));
    paths_.erase(paths_.begin() + row);
    delete takeItem(row);
    emit countChanged(entryCount());
    return path;
}

void PlaylistList::clearEntries() {
    paths_.clear();
    clear();
    totalSeconds_ = 0;
    emit countChanged(0);
    emit totalChanged(0);
}

void PlaylistList::addSeconds(std::int32_t seconds) {
    totalSeconds_ += seconds;
    emit totalChanged(totalSeconds_);
}
