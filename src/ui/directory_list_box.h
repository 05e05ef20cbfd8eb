#pragma once

#include <QTreeWidget>

// The directory list: the current directory's ancestors from the root down,
// opened, and its subdirectories below it. Activating an entry moves there.
class TDirectoryListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory_; }
    // Shows `path` (made absolute and clean); emits DirectoryChanged when it
    // differs from the directory shown. A path that is not a directory is ignored.
    void SetDirectory(const QString& path);

  signals:
    void DirectoryChanged(const QString& directory);

  private:
    void Fill();

    QString directory_;
};
