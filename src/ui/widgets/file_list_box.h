#pragma once

#include <QListWidget>

// The file list: the "*.mp3" files (any letter case, ordinary files only) of
// one directory, single selection.
class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    // Reads the list anew for `directory`; afterwards nothing is selected and
    // Changed is emitted.
    void setDirectory(const QString& directory);
    // The full path of the selected entry, or empty when none is selected.
    QString fileName() const;

  signals:
    // The selection changed, or the list was read anew.
    void changed();

  private:
    QString directory_;
};
