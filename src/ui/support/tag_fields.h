#pragma once

#include <QString>
#include <cstddef>
#include <string>

// Conversions between the ID3v1 tag's 8-bit texts and the tag editor's fields.

// A tag text for display: UTF-8 where the bytes are UTF-8, Windows-1252
// otherwise (the usual coding of older tags).
QString tagTextForDisplay(const std::string& text);

// A field's text as tag bytes: UTF-8, cut to `capacity` bytes without
// splitting a character.
std::string tagTextFromField(const QString& text, std::size_t capacity);

// The year field has four places, each a digit or blank. The tag's year
// text into the field's input form: digits stay in their place, anything
// else becomes a blank ('_').
QString yearForField(const std::string& year);

// The field's four places as the tag's year: blanks read as spaces, so the
// result always has exactly four characters.
std::string yearFromField(const QString& displayed);
