#include "services/qt_file_dialogs.h"

#include "widgets/file_dialog.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QWindow>

namespace {

// Lets through directories and executable files only.
class ExecutableFilter : public QSortFilterProxyModel {
  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model)
            return true;
        const QFileInfo info = model->fileInfo(model->index(row, 0, parent));
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

// The file dialog's own questions and warnings ("File not found", "Are you sure you want to
// delete") are application-modal as Qt makes them: each is made modal to the file dialog
// instead, as it is polished, before it is shown. Its native window exists by then and keeps
// the modality it was made with unless told as well.
class OwnBoxesWindowModal : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            auto* box = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child());
            if (box != nullptr && box->isWindow() && !box->isVisible() &&
                box->windowModality() == Qt::ApplicationModal) {
                box->setWindowModality(Qt::WindowModal);
                if (QWindow* handle = box->windowHandle())
                    handle->setModality(Qt::WindowModal);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QString startPath(const FileDialog& dialog) {
    const QString name = QFileInfo(dialog.fileName).fileName();
    if (dialog.initialDir.isEmpty())
        return dialog.fileName;
    return name.isEmpty() ? dialog.initialDir : QDir(dialog.initialDir).filePath(name);
}

QString withDefaultExtension(const FileDialog& dialog, const QString& name) {
    if (dialog.defaultExt.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + '.' + dialog.defaultExt;
}

bool confirmCreate(QFileDialog& box, const FileDialog& dialog, const QString& name) {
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
    OwnBoxesWindowModal ownBoxes;
    box.installEventFilter(&ownBoxes);
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(dialog.kind == FileDialog::Save ? QFileDialog::AcceptSave
                                                      : QFileDialog::AcceptOpen);
    box.setFileMode(dialog.kind == FileDialog::Save ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setNameFilter(dialog.shownFilter());
    if (dialog.executablesOnly)
        box.setProxyModel(new ExecutableFilter);
    const QString start = startPath(dialog);
    if (QFileInfo(start).isDir())
        box.setDirectory(start);
    else if (!start.isEmpty())
        box.selectFile(start);
    while (box.exec() == QDialog::Accepted && !box.selectedFiles().isEmpty()) {
        const QString name = withDefaultExtension(dialog, box.selectedFiles().first());
        if (confirmCreate(box, dialog, name))
            return name;
    }
    return std::nullopt;
}
