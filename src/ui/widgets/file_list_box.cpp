#include "ui/widgets/file_list_box.h"

#include <QDir>

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::changed);
}

void FileListBox::setDirectory(const QString& directory) {
    directory_ = directory;
    {
        const QSignalBlocker quiet(this); // one Changed for the whole refill
        clear();
        QDir dir(directory);
        dir.setNameFilters({QStringLiteral("*.mp3")});
        dir.setFilter(QDir::Files | QDir::NoDotAndDotDot);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        addItems(dir.entryList());
        setCurrentRow(-1);
        clearSelection();
    }
    emit changed();
}

QString FileListBox::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    return QDir(directory_).filePath(selected.first()->text());
}
