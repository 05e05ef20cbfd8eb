#pragma once

#include <QTreeWidget>

// The directory list: the current directory's ancestors from the root down,
// opened, and its subdirectories below it. Activating an entry moves there.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    // Shows `path` (made absolute and clean); emits directoryChanged when it
    // differs from the directory shown. A path that is not a directory is ignored.
    void setDirectory(const QString& path);

  signals:
    void directoryChanged(const QString& directory);

  private:
    void fill();

    QString directory_;
};
