/*
 * Turns a FileDialog description into a Qt file dialog and returns the accepted name, or nothing
 * when the user cancels. One helper works out where the box starts. After each acceptance two
 * others complete the name and ask before a missing file is used; a refusal leads back to the same
 * box.
 */
#include "ui/support/qt_file_dialogs.h"

#include "ui/support/file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

namespace {

// Lets through directories and executable files only.
class ExecutableFilter : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        // Without a file system model below there is no file to look up, so the row passes.
        if (!model)
            return true;
        const QFileInfo info = model->fileInfo(model->index(row, 0, parent));
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

// A set initialDir replaces the directory part of fileName: "/old/a.m3u" with "/music" starts at
// "/music/a.m3u".
QString StartPath(const FileDialog& dialog) {
    const QString name = QFileInfo(dialog.fileName).fileName();
    if (dialog.initialDir.isEmpty())
        return dialog.fileName;
    return name.isEmpty() ? dialog.initialDir : QDir(dialog.initialDir).filePath(name);
}

// A suffix of any kind is kept: with "m3u" as default, "list" becomes "list.m3u" but "my.list"
// stays.
QString WithDefaultExtension(const FileDialog& dialog, const QString& name) {
    if (dialog.defaultExt.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + '.' + dialog.defaultExt;
}

bool ConfirmCreate(QFileDialog& box, const FileDialog& dialog, const QString& name) {
    if (!dialog.createPrompt || QFileInfo::exists(name))
        return true;
    QMessageBox question(
        QMessageBox::Question, dialog.title,
        QCoreApplication::translate("FileDialog", "%1 does not exist.\nCreate the file?")
            .arg(QDir::toNativeSeparators(name)),
        QMessageBox::Yes | QMessageBox::No, &box);
    question.setWindowModality(Qt::WindowModal);
    return question.exec() == QMessageBox::Yes;
}

} // namespace

std::optional<QString> QtFileDialogs::run(QWidget* window, const FileDialog& dialog) {
    QFileDialog box(window, dialog.title, QString(), QString());
    // Modal to its window alone: a ringing alarm's window and the tray icon's menu answer
    // while it is up.
    box.setWindowModality(Qt::WindowModal);
    // Set before the other properties, since the proxy model below works only with Qt's own
    // dialog.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(dialog.kind == FileDialog::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    box.setFileMode(dialog.kind == FileDialog::Save ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setNameFilter(dialog.shownFilter());
    if (dialog.executablesOnly)
        box.setProxyModel(new ExecutableFilter);
    const QString start = StartPath(dialog);
    // A directory opens with no file chosen; for a file path, selectFile sets both directory and
    // name.
    if (QFileInfo(start).isDir())
        box.setDirectory(start);
    else if (!start.isEmpty())
        box.selectFile(start);
    // After a No, exec shows the same box again; cancelling it ends the loop.
    while (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()) {
        const QString name = WithDefaultExtension(dialog, box.selectedFiles().first());
        if (ConfirmCreate(box, dialog, name))
            return name;
    }
    return std::nullopt;
}
