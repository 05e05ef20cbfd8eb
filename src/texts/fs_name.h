#pragma once

#include <QString>
#include <string>

// File names on Linux are bytes. Reveillo keeps them as the file system stores
// them and turns them into text only to show them or to take them from an edit.

// A name typed or shown as text, in the bytes the file system uses for it.
std::string fileNameBytes(const QString& text);

// A name's bytes as text to show; bytes that are not valid in the locale's
// coding show as replacement characters.
QString fileNameText(const std::string& bytes);
