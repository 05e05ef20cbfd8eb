#pragma once

#include <QListView>
#include <cstdint>
#include <string>
#include <vector>

class PlaylistModel;

// The playlist: one row per entry, each with the full path of its file and the name it shows
// (kept in one model, so list, paths and count cannot disagree), and the playing time of all
// entries. Single selection.
class PlaylistList : public QListView {
    Q_OBJECT
  public:
    explicit PlaylistList(QWidget* parent = nullptr);

    int entryCount() const;
    const std::vector<std::string>& paths() const;
    std::int32_t totalSeconds() const { return totalSeconds_; }
    // The name an entry shows; empty for a row that does not exist.
    QString text(int row) const;
    // The selected row, or -1.
    int selectedRow() const;
    // Selects `row` and makes it current, as a click does; -1 selects nothing.
    void selectRow(int row);

    void appendEntry(const std::string& path, const QString& displayName);
    // Removes the entry at `row` and returns its path.
    std::string takeEntry(int row);
    void clearEntries();
    // Puts these entries and their total playing time in place of the list's, in one step.
    void replaceEntries(std::vector<std::string> paths, std::vector<QString> names,
                        std::int32_t totalSeconds);
    void addSeconds(std::int32_t seconds);

  signals:
    void countChanged(int count);
    void totalChanged(std::int32_t seconds);
    void entrySelectionChanged();

  private:
    PlaylistModel* model_;
    std::int32_t totalSeconds_ = 0;
};
