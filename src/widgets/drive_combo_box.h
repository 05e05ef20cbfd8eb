#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QHash>
#include <string>

// The drive selector: the mounted file systems, the root "/" first.
// Choosing one asks for the last directory shown on it during this run,
// or its top directory.
class DriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Selects the file system that holds `directory` (in file-system bytes) and remembers the
    // directory as the last one shown on it. Emits nothing.
    void showDirectory(const std::string& directory);

  signals:
    // The directory to show, in file-system bytes.
    void driveChosen(const QByteArray& directory);

  private:
    void fill();
    void onActivated(int index);

    QHash<QString, QByteArray> lastDirectory_; // file-system root -> directory
};
