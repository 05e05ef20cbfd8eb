#include "ui/support/file_dialog.h"

#include "ui/support/services.h"

#include <QStringList>

bool FileDialog::Execute(FileDialogs& dialogs) {
    std::optional<QString> chosen = dialogs.Run(*this);
    if (!chosen || chosen->isEmpty())
        return false;
    fileName = *chosen;
    return true;
}

QString FileDialog::FilterDescription() const {
    return filter.section('|', 0, 0);
}

QStringList FileDialog::FilterPatterns() const {
    return filter.section('|', 1, 1).split(';', Qt::SkipEmptyParts);
}
