#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small character-set helpers for turning old 8-bit documents and tag texts into UTF-8.

// The Unicode code point of a Windows-1252 byte. Bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to U+FFFD.
char32_t cp1252ToUnicode(unsigned char byte);

// The Unicode code point of a byte in the Symbol font's layout (Greek
// letters, arrows, mathematical signs, the bullet at 0xB7). Bytes the font
// leaves empty map to U+FFFD.
char32_t symbolFontToUnicode(unsigned char byte);

// Appends a code point as UTF-8; surrogates and values beyond U+10FFFF are
// written as U+FFFD so that the result is always valid UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

// Appends text with &, < and > escaped for HTML.
void appendHtmlEscaped(std::string& out, char32_t codePoint);

// Decodes 8-bit text: valid UTF-8 sequences are kept, every other byte is
// read as Windows-1252. Control characters other than tab, CR and LF are
// dropped. The result is the text's code points, nothing escaped.
std::u32string decodeLegacyText(std::string_view bytes);

// Decodes one text field of an ID3v1 tag. The format's character set is
// Latin-1, and that is how other tools read it: each byte is the code point of
// the same value, controls included, so a text read and written back keeps its
// bytes. A field that is valid UTF-8 and holds a byte above 0x7F is read as
// UTF-8 instead, since some taggers write UTF-8 there: Latin-1 text almost
// never forms valid UTF-8 (every letter from 'Â' to 'ô' in it would have to be
// followed right away by one to three C1 controls or signs such as '©' and
// '±'), while UTF-8 read as Latin-1 always turns into text like "CafÃ©". The
// decision is made for the field as a whole, never byte by byte.
std::u32string decodeId3v1Text(std::string_view bytes);
