#pragma once

#include <QComboBox>
#include <QHash>

// The drive selector: the mounted file systems, the root "/" first.
// Choosing one asks for the last directory shown on it during this run,
// or its top directory.
class TDriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TDriveComboBox(QWidget* parent = nullptr);

    // Selects the file system that holds `directory` and remembers the
    // directory as the last one shown on it. Emits nothing.
    void ShowDirectory(const QString& directory);

  signals:
    void DriveChosen(const QString& directory);

  private:
    void Fill();
    void OnActivated(int index);

    QHash<QString, QString> lastDirectory_; // file-system root -> directory
};
