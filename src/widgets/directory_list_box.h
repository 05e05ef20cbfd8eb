#pragma once

#include <QTreeView>
#include <string>

class DirectoryTreeModel;

// The directory list: the current directory's ancestors from the root down, opened, and its
// subdirectories below it. Activating an entry moves there; activating the directory shown
// reads it anew, for files and folders made since. The directory is kept in the file system's
// bytes, so a folder whose name is not valid in the desktop's coding can be shown and
// left like any other.
class DirectoryListBox : public QTreeView {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    // The directory shown, as text and as the file system's bytes.
    QString directory() const;
    const std::string& directoryPath() const { return directory_; }
    // Shows `path` (made absolute and clean); emits directoryChanged when it differs from the
    // directory shown. A path that is not a directory is ignored.
    void setDirectory(const QString& path);
    void setDirectoryPath(const std::string& path);
    // Reads the directory shown anew and emits directoryChanged, so that its file list is read
    // anew too.
    void reread();

  signals:
    void directoryChanged();

  private:
    void fill();

    DirectoryTreeModel* model_;
    std::string directory_;
};
