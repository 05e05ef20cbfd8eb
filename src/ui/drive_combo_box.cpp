/*
 * Offers the mounted volumes, read once at construction, and remembers for each volume root the
 * directory last shown, so choosing a volume leads back to it.
 */
#include "ui/drive_combo_box.h"

#include <QStorageInfo>

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    Fill();
    // activated fires only on a user's choice, so setCurrentIndex in ShowDirectory does not lead
    // to DriveChosen.
    connect(this, &QComboBox::activated, this, &TDriveComboBox::OnActivated);
}

void TDriveComboBox::Fill() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    for (const QString& root : roots)
        addItem(root, root);
}

void TDriveComboBox::ShowDirectory(const QString& directory) {
    const QString root = QStorageInfo(directory).rootPath();
    int index = findData(root);
    // A volume mounted after Fill ran has no entry yet and gets one here.
    if (index < 0) {
        addItem(root, root);
        index = count() - 1;
    }
    setCurrentIndex(index);
    lastDirectory_[root] = directory;
}

void TDriveComboBox::OnActivated(int index) {
    const QString root = itemData(index).toString();
    emit DriveChosen(lastDirectory_.value(root, root));
}
