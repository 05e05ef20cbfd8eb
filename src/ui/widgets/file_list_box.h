#pragma once

#include <QListWidget>
#include <string>

// The file list: the "*.mp3" files (any letter case, ordinary files only) of
// one directory, single selection. Each entry keeps its name as the file
// system stores it, so a name in another coding than the desktop's still
// names its file; the list shows it decoded.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    // Reads the list anew for `directory`; afterwards nothing is selected and
    // changed() is emitted.
    void setDirectory(const QString& directory);
    // The full path of the selected entry in file-system bytes, or empty when
    // none is selected.
    std::string selectedPath() const;
    // The same path as text to show.
    QString fileName() const;

  signals:
    // The selection changed, or the list was read anew.
    void changed();

  private:
    QString directory_;
};
