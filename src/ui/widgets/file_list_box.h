#pragma once

#include <QListView>
#include <string>

class FileListModel;

// The file list: the "*.mp3" files (any letter case, ordinary files only) of one directory,
// single selection. Each entry keeps its name as the file system stores it, so a name in
// another coding than the desktop's still names its file; the list shows it decoded.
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
    // The selected row, or -1.
    int selectedRow() const;
    // Selects `row` and makes it current, as a click does; -1 selects nothing.
    void selectRow(int row);

    // The full path of the selected entry in file-system bytes, or empty when none is
    // selected.
    std::string selectedPath() const;
    // The same path as text to show.
    QString fileName() const;

  signals:
    // The selection changed, or the list was read anew.
    void changed();

  private:
    FileListModel* model_;
    std::string directory_;
    bool refilling_ = false;
};
