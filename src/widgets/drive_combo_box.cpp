#include "widgets/drive_combo_box.h"

#include "texts/fs_name.h"
#include "widgets/named_combo_box_accessible.h"

#include <QStorageInfo>

namespace {

// The root of the file system that holds `directory`. The lookup takes text, so a directory
// whose name does not survive decoding is looked up by its nearest ancestor that does: a
// mount point below that ancestor would be missed, but the names of mount points are the
// system's own and decode.
QString rootOf(std::string directory) {
    while (fileNameBytes(fileNameText(directory)) != directory && directory.size() > 1) {
        const std::size_t slash = directory.find_last_of('/');
        directory.resize(slash == 0 || slash == std::string::npos ? 1 : slash);
    }
    const QStorageInfo volume(fileNameText(directory));
    return volume.isValid() ? volume.rootPath() : QStringLiteral("/");
}

} // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    nameDriveComboBoxesForScreenReaders();
    fill();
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

void DriveComboBox::showDirectory(const std::string& directory) {
    const QString root = rootOf(directory);
    int index = findData(root);
    if (index < 0) {
        addItem(root, root);
        index = count() - 1;
    }
    setCurrentIndex(index);
    lastDirectory_[root] = QByteArray::fromStdString(directory);
}

void DriveComboBox::onActivated(int index) {
    const QString root = itemData(index).toString();
    emit driveChosen(lastDirectory_.value(root, QByteArray::fromStdString(fileNameBytes(root))));
}
