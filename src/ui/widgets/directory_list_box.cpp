/*
 * Shows one directory as a tree of its opened ancestors with its subdirectories beneath.
 * Activating an entry passes the path stored in it to setDirectory, which checks and cleans it,
 * rebuilds the whole tree and then announces the change.
 */
#include "ui/widgets/directory_list_box.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace {
constexpr int kPathRole = Qt::UserRole;
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(10);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { setDirectory(item->data(0, kPathRole).toString()); });
    // The signal from this first call comes before anyone can connect, so an owner reads
    // directory() for the starting value.
    setDirectory(QDir::currentPath());
}

void DirectoryListBox::setDirectory(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir())
        return;
    // Cleaning makes different spellings compare equal: "/srv/music/../" becomes "/srv".
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == directory_)
        return;
    // Stored before the signal, so that a slot calling setDirectory with the same path returns at
    // once.
    directory_ = clean;
    fill();
    emit directoryChanged(directory_);
}

void DirectoryListBox::fill() {
    clear();
    const QIcon open(QStringLiteral(":/images/icons/folder_open.png"));
    const QIcon closed(QStringLiteral(":/images/icons/folder_closed.png"));

    QTreeWidgetItem* parent = new QTreeWidgetItem(this, {QStringLiteral("/")});
    parent->setData(0, kPathRole, QStringLiteral("/"));
    parent->setIcon(0, open);
    QString sofar;
    // For "/srv/music" this adds "srv" with path "/srv", then "music" with "/srv/music" inside it.
    // For "/" there are no parts and the root entry itself takes the subdirectories.
    for (const QString& part : directory_.split('/', Qt::SkipEmptyParts)) {
        sofar += '/' + part;
        auto* item = new QTreeWidgetItem(parent, {part});
        item->setData(0, kPathRole, sofar);
        item->setIcon(0, open);
        parent->setExpanded(true);
        parent = item;
    }
    const QDir dir(directory_);
    for (const QFileInfo& sub :
         dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QTreeWidgetItem(parent, {sub.fileName()});
        item->setData(0, kPathRole, sub.absoluteFilePath());
        item->setIcon(0, closed);
    }
    parent->setExpanded(true);
    setCurrentItem(parent);
    scrollToItem(parent);
}
