#pragma once

#include <QListView>
#include <string>
#include <vector>

class FileListModel;

// The file list: the "*.mp3" files (any letter case, ordinary files only) of one directory.
// A click selects one file; Shift and Ctrl with a click or the arrow keys, and Ctrl+A, select
// several. Each entry keeps its name as the file system stores it, so a name in another coding
// than the desktop's still names its file; the list shows it decoded.
class FileListBox : public QListView {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    // The directory shown, as text and as the file system's bytes.
    QString directory() const;
    const std::string& directoryPath() const { return directory_; }
    // Reads the list anew for the directory; afterwards nothing is selected and changed() is
    // emitted once.
    void setDirectory(const QString& directory);
    void setDirectoryPath(const std::string& directory);

    int count() const;
    // The text an entry shows; empty for a row that does not exist.
    QString text(int row) const;
    // The row of the first entry showing `text`, or -1.
    int findRow(const QString& text) const;
    // The selected row the cursor stands on, else the first selected row; -1 when none is
    // selected. Of several selected files, this is the one the file information describes.
    int selectedRow() const;
    // Every selected row, in list order.
    std::vector<int> selectedRows() const;
    // Selects `row` alone and makes it current, as a click does; -1 selects nothing.
    void selectRow(int row);

    // The full path of the selectedRow() entry in file-system bytes, or empty when none is
    // selected.
    std::string selectedPath() const;
    // The full paths of every selected entry, in list order.
    std::vector<std::string> selectedPaths() const;
    // The same path as text to show.
    QString fileName() const;

  signals:
    // The selection changed, or the list was read anew.
    void changed();

  private:
    std::string pathAt(int row) const;

    FileListModel* model_;
    std::string directory_;
    bool refilling_ = false;
};
