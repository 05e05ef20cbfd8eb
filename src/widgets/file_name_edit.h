#pragma once

#include <QLineEdit>
#include <string>

// A file name shown in a line edit with its bytes kept beside the text. The edit gives back the
// bytes it was given for as long as it shows the text made from them, so a name that is not
// valid in the locale's coding survives being shown and saved; a name typed or chosen since
// gives its own bytes.
void showFileName(QLineEdit* edit, const std::string& bytes);
std::string shownFileName(const QLineEdit* edit);
