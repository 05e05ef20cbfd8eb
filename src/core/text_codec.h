#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Small character-set helpers for turning old 8-bit documents into UTF-8.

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
