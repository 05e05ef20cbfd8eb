#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

// The Windows code pages that RTF's \'hh characters are written in, as the
// document header (\ansicpg, \mac, \pca) and the fonts (\fcharset, \cpg)
// name them.

constexpr int kWindowsLatin1CodePage = 1252;
// Windows' number for the Symbol font's own layout (CP_SYMBOL).
constexpr int kSymbolCodePage = 42;

// The code page of a font's \fcharset. "Default" and unknown character sets
// give the document's code page.
int codePageOfCharset(int charset, int documentCodePage);

// One decoded character and how many bytes it took; used 0 means the bytes
// start a multi-byte character that needs more of them.
struct DecodedChar {
    char32_t codePoint;
    std::size_t used;
};

// Decodes the bytes of one code page: 1252 and the Symbol font by table, the
// others through the C library's iconv. A code page that iconv does not know
// is read as 1252.
class CodePageDecoder {
  public:
    explicit CodePageDecoder(int codePage);
    ~CodePageDecoder();
    CodePageDecoder(CodePageDecoder&&) noexcept;
    CodePageDecoder& operator=(CodePageDecoder&&) noexcept;

    // The code page really used: the one asked for, or 1252.
    int codePage() const { return codePage_; }

    // The first character of bytes (at least one byte). A byte sequence that
    // the code page does not define gives U+FFFD for its first byte; a
    // character that iconv consumes without a result gives U+0000.
    DecodedChar decode(std::string_view bytes);

  private:
    struct Iconv;
    int codePage_;
    std::unique_ptr<Iconv> iconv_;
};
