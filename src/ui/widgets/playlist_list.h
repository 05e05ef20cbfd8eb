#pragma once

#include <QListWidget>
#include <cstdint>
#include <string>
#include <vector>

// The playlist: one entry per line of the list, each with the full path of
// its file and the name it shows, and the playing time of all entries. The
// list, the paths and the count are one store, so they cannot disagree.
class PlaylistList : public QListWidget {
    Q_OBJECT
  public:
    explicit PlaylistList(QWidget* parent = nullptr);

    int entryCount() const { return static_cast<int>(paths_.size()); }
    const std::vector<std::string>& paths() const { return paths_; }
    std::int32_t totalSeconds() const { return totalSeconds_; }

    void appendEntry(const std::string& path, const QString& displayName);
    // Removes the entry at `row` and returns its path.
    std::string takeEntry(int row);
    void clearEntries();
    void addSeconds(std::int32_t seconds);

  signals:
    void countChanged(int count);
    void totalChanged(std::int32_t seconds);

  private:
    std::vector<std::string> paths_;
    std::int32_t totalSeconds_ = 0;
};
