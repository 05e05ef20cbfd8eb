#pragma once

#include <QComboBox>
#include <QHash>

// The drive selector: the mounted file systems, the root "/" first.
// Choosing one asks for the last directory shown on it during this run,
// or its top directory.
class DriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Selects the file system that holds `directory` and remembers the
    // directory as the last one shown on it. Emits nothing.
    void showDirectory(const QString& directory);

  signals:
    void driveChosen(const QString& directory);

  private:
    void fill();
    void onActivated(int index);

    QHash<QString, QString> lastDirectory_; // file-system root -> directory
};
