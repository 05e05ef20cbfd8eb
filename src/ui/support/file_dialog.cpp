/*
 * Runs a file dialog and splits its filter text; a cancelled or empty choice leaves fileName
 * unchanged.
 */
#include "ui/support/file_dialog.h"

#include "ui/support/services.h"

#include <QStringList>

bool FileDialog::execute(FileDialogs& dialogs, QWidget* window) {
    std::optional<QString> chosen = dialogs.run(window, *this);
    if (!chosen || chosen->isEmpty())
        return false;
    fileName = *chosen;
    return true;
}

QString FileDialog::filterDescription() const {
    return filter.section('|', 0, 0);
}

// "Lists (*.m3u)|*.m3u;*.mp3" gives *.m3u and *.mp3; without a bar the list is empty.
QStringList FileDialog::filterPatterns() const {
    return filter.section('|', 1, 1).split(';', Qt::SkipEmptyParts);
}
