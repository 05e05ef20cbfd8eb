/*
 * Runs a file dialog through the given service and splits the "description|patterns" filter into
 * the forms a dialog needs. A cancelled dialog or an empty name leaves the stored file name
 * untouched.
 */
#include "widgets/file_dialog.h"

#include "widgets/services.h"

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

QStringList FileDialog::filterPatterns() const {
    return filter.section('|', 1, 1).split(';', Qt::SkipEmptyParts);
}

QString FileDialog::shownFilter() const {
    const QString description = filterDescription();
    const QStringList patterns = filterPatterns();
    const qsizetype open = description.lastIndexOf('(');
    if (open >= 0 && description.endsWith(')')) {
        // "(*.m3u, *.mp3)" names them too, but the dialog splits its patterns at spaces alone.
        QString named = description.mid(open + 1, description.size() - open - 2);
        named.replace(',', ' ').replace(';', ' ');
        // "Lists (*.m3u, *.mp3)|*.m3u;*.mp3" matches and becomes "Lists (*.m3u *.mp3)". Other
        // words in the parentheses, or another order, keep the description whole and the patterns
        // follow it.
        if (named.split(' ', Qt::SkipEmptyParts) == patterns)
            return description.left(open) + '(' + patterns.join(' ') + ')';
    }
    return description.trimmed() + " (" + patterns.join(' ') + ')';
}
