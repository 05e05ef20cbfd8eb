/*
 * Stores a name's bytes in a dynamic property of the line edit and returns them later only while
 * they still decode to its text.
 */
#include "widgets/file_name_edit.h"

#include "texts/fs_name.h"

#include <QByteArray>
#include <QVariant>

namespace {
const char* const kBytesProperty = "fileNameBytes";
} // namespace

void showFileName(QLineEdit* edit, const std::string& bytes) {
    edit->setText(fileNameText(bytes));
    edit->setProperty(kBytesProperty, QByteArray::fromStdString(bytes));
}

std::string shownFileName(const QLineEdit* edit) {
    const QVariant kept = edit->property(kBytesProperty);
    if (kept.isValid()) {
        std::string bytes = kept.toByteArray().toStdString();
        // Once the text was edited the kept bytes no longer decode to it, so they are passed over.
        if (fileNameText(bytes) == edit->text())
            return bytes;
    }
    return fileNameBytes(edit->text());
}
