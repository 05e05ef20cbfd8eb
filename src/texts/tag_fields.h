#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string>

// Conversions between the ID3v1 tag's 8-bit texts and the tag editor's fields. The tag holds
// Latin-1, one byte a character, which is what every other tool reads there.

// A tag field's text as the tag editor, the playlist and the status bar show it: Latin-1, or
// UTF-8 where the whole field is UTF-8 (decodeId3v1Text).
QString tagText(const std::string& field);

// The characters of a field's text that Latin-1 has no byte for, each once, in the order they
// first appear; empty when the tag can hold the text. The text counts in its composed form, so
// an "e" followed by a combining acute accent is the Latin-1 "é".
QStringList charactersOutsideLatin1(const QString& text);

// A field's text as tag bytes: composed, in Latin-1, cut to `capacity` bytes. A character that
// Latin-1 lacks becomes '?'; the editor refuses such texts before they get here.
std::string tagTextFromField(const QString& text, std::size_t capacity);

// The year field has four places, each a digit or blank. The tag's year
// text into the field's input form: digits stay in their place, anything
// else becomes a blank ('_').
QString yearForField(const std::string& year);

// The field's four places as the tag's year: blanks read as spaces, so the
// result always has exactly four characters.
std::string yearFromField(const QString& displayed);
