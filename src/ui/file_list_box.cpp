/*
 * Lists a directory's MP3 files by bare name, and joins the selected name to the stored directory
 * to give its full path.
 */
#include "ui/file_list_box.h"

#include <QDir>

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, &TFileListBox::Changed);
}

void TFileListBox::SetDirectory(const QString& directory) {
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
    // Emitted outside the block above, because the blocker would swallow this signal too. It is
    // sent even when the directory is the same as before.
    emit Changed();
}

QString TFileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    return QDir(directory_).filePath(selected.first()->text());
}
