/*
 * Turns 8-bit text into Unicode code points and code points into UTF-8. The two decoders share one
 * strict UTF-8 check but differ in what a failure means: decodeLegacyText falls back for a single
 * byte and goes on, decodeId3v1Text gives up UTF-8 for the whole field. Nothing here keeps state
 * between calls, and malformed input yields substitute characters or another reading, not an
 * error.
 */
#include "core/text_codec.h"

#include <algorithm>
#include <array>

namespace {

// 0x80 to 0x9F are the only bytes where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The Symbol font from 0x20 to 0x7F and from 0xA0 to 0xFF. Its letters are
// Greek where ASCII has Latin ones; 0x80 to 0x9F and 0xF0 are empty.
constexpr std::array<char16_t, 96> kSymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B,
    0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7,
    0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B,
    0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0xFFFD};
constexpr std::array<char16_t, 96> kSymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0xFFFD, 0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0xFFFD};

// Continuation bytes carry 10 in their top two bits and six bits of payload below.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at the start of text and its code point;
// 0 when the bytes there are not well-formed UTF-8 (overlong forms and
// surrogates included).
std::size_t validUtf8Sequence(std::string_view text, char32_t& codePoint) {
    // The text must not be empty. On a result of 0 the code point may already hold a partial
    // value, so callers must not use it.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and those above 0xF4 only values past
    // U+10FFFF, so the ranges leave them out.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return 0;
        // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six plus 0x29 gives
        // 0xE9.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead ranges alone do not exclude everything: E0 80 80 decodes to 0, below the minimum of
    // 0x800, and F4 90 80 80 gives 0x110000.
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate)
        return 0;
    return length;
}

std::u32string latin1Text(std::string_view bytes) {
    std::u32string text(bytes.size(), U'\0');
    // The cast to unsigned char matters where char is signed: 0xE9 would otherwise widen to
    // 0xFFFFFFE9.
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return static_cast<unsigned char>(byte); });
    return text;
}

// The controls U+0080 to U+009F are not covered, so they stay when they arrive as valid UTF-8.
bool isDroppedControl(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kCp1252High[byte - 0x80];
    return byte;
}

// The tests run upward, so each subtraction starts at the first entry of its table; 0xB7, the
// bullet, is entry 23 of the high one.
char32_t symbolFontToUnicode(unsigned char byte) {
    if (byte < 0x20)
        return byte;
    if (byte < 0x80)
        return kSymbolLow[byte - 0x20];
    if (byte < 0xA0)
        return 0xFFFD;
    return kSymbolHigh[byte - 0xA0];
}

void appendUtf8(std::string& out, char32_t c) {
    // Replaced before the length is chosen, so a bad value goes out as the three bytes of U+FFFD.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, splits into 2, 0x02 and 0x2C and becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Quotation marks pass unchanged, so the result suits element text but not a quoted attribute
// value.
void appendHtmlEscaped(std::string& out, char32_t c) {
    switch (c) {
    case '&':
        out += "&amp;";
        break;
    case '<':
        out += "&lt;";
        break;
    case '>':
        out += "&gt;";
        break;
    default:
        appendUtf8(out, c);
    }
}

// The choice is made anew at each position, so one text may mix both encodings: C3 A9 gives one
// U+00E9, and a lone E9 before a space gives the same.
std::u32string decodeLegacyText(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t c = 0;
        std::size_t length = validUtf8Sequence(bytes.substr(i), c);
        if (length == 0) {
            // Replaces any partial value left by the failed check and takes just one byte, so the
            // next byte can still start a valid sequence.
            c = cp1252ToUnicode(static_cast<unsigned char>(bytes[i]));
            length = 1;
        }
        if (!isDroppedControl(c))
            text += c;
        // A dropped control still advances the position; otherwise the loop would not end.
        i += length;
    }
    return text;
}

std::u32string decodeId3v1Text(std::string_view bytes) {
    // ASCII reads the same either way; only the bytes above 0x7F decide.
    std::u32string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c = static_cast<unsigned char>(bytes[i]);
        // An ASCII byte keeps the value c already has; for others the check overwrites c with the
        // decoded code point.
        const std::size_t length = c < 0x80 ? 1 : validUtf8Sequence(bytes.substr(i), c);
        // One malformed sequence discards what was decoded so far: C3 A9 E9 comes back as three
        // Latin-1 characters, not as U+00E9 and a remainder.
        if (length == 0)
            return latin1Text(bytes);
        text += c;
        i += length;
    }
    return text;
}
