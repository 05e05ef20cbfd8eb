#pragma once

#include <QListWidget>

// The file list: the "*.mp3" files (any letter case, ordinary files only) of
// one directory, single selection.
class TFileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit TFileListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    // Reads the list anew for `directory`; afterwards nothing is selected and
    // Changed is emitted.
    void SetDirectory(const QString& directory);
    // The full path of the selected entry, or empty when none is selected.
    QString FileName() const;

  signals:
    // The selection changed, or the list was read anew.
    void Changed();

  private:
    QString directory_;
};
