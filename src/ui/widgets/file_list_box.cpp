#include "ui/widgets/file_list_box.h"

#include "platform/directory_listing.h"
#include "ui/support/fs_name.h"

namespace {
constexpr int kNameBytesRole = Qt::UserRole;
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::changed);
}

void FileListBox::setDirectory(const QString& directory) {
    directory_ = directory;
    {
        const QSignalBlocker quiet(this); // one changed() for the whole refill
        clear();
        for (const std::string& name : mp3FileNamesIn(fileNameBytes(directory))) {
            auto* item = new QListWidgetItem(fileNameText(name), this);
            item->setData(kNameBytesRole, QByteArray::fromStdString(name));
        }
        setCurrentRow(-1);
        clearSelection();
    }
    emit changed();
}

std::string FileListBox::selectedPath() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    std::string path = fileNameBytes(directory_);
    if (!path.ends_with('/'))
        path += '/';
    return path + selected.first()->data(kNameBytesRole).toByteArray().toStdString();
}

QString FileListBox::fileName() const {
    return fileNameText(selectedPath());
}
