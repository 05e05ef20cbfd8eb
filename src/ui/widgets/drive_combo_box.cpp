/*
 * Lists the mounted file systems and remembers, by root path, the last directory shown on each,
 * which becomes the answer when the user picks that file system.
 */
#include "ui/widgets/drive_combo_box.h"

#include <QStorageInfo>

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    fill();
    // activated comes only from a user's choice, so setCurrentIndex in showDirectory does not lead
    // back to driveChosen.
    connect(this, &QComboBox::activated, this, &DriveComboBox::onActivated);
}

void DriveComboBox::fill() {
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    for (const QString& root : roots)
        addItem(root, root);
}

void DriveComboBox::showDirectory(const QString& directory) {
    const QString root = QStorageInfo(directory).rootPath();
    int index = findData(root);
    // A file system mounted after the list was filled gets its entry here.
    if (index < 0) {
        addItem(root, root);
        index = count() - 1;
    }
    setCurrentIndex(index);
    lastDirectory_[root] = directory;
}

void DriveComboBox::onActivated(int index) {
    const QString root = itemData(index).toString();
    emit driveChosen(lastDirectory_.value(root, root));
}
