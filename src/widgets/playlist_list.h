#pragma once

#include "core/playing_time.h"

#include <QListView>
#include <cstdint>
#include <string>
#include <vector>

class PlaylistModel;
struct PlaylistEntries;

// The playlist: one row per entry, each with the full path of its file, the name it shows and
// its playing time (kept in one model, so list, paths, count and total cannot disagree), and
// the playing time of all entries. Single selection.
class PlaylistList : public QListView {
    Q_OBJECT
  public:
    explicit PlaylistList(QWidget* parent = nullptr);

    int entryCount() const;
    const std::vector<std::string>& paths() const;
    // The exact sum of the entries' playing times, and the same rounded to whole seconds once,
    // as panel 1 shows it.
    PlayingTime playingTime() const;
    std::int64_t totalSeconds() const { return roundedSeconds(playingTime()); }
    // The name an entry shows; empty for a row that does not exist.
    QString text(int row) const;
    // The selected row, or -1.
    int selectedRow() const;
    // Selects `row` and makes it current, as a click does; -1 selects nothing.
    void selectRow(int row);

    void appendEntry(const std::string& path, const QString& displayName,
                     PlayingTime playingTime = PlayingTime{0});
    // Appends these entries after the last, in their order, in one step.
    void appendEntries(PlaylistEntries entries);
    // Removes the entry at `row`, and its playing time from the total, and returns its path.
    std::string takeEntry(int row);
    void clearEntries();
    // Puts these entries in place of the list's, in one step.
    void replaceEntries(PlaylistEntries entries);

  signals:
    void countChanged(int count);
    // The exact total; whoever shows it rounds it.
    void totalChanged(PlayingTime total);
    void entrySelectionChanged();

  private:
    void announceChange();

    PlaylistModel* model_;
};
