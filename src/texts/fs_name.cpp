/*
 * Converts file names between Qt text and file-system bytes through QFile's own coding.
 */
#include "texts/fs_name.h"

#include <QFile>

std::string fileNameBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

QString fileNameText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
