#pragma once

#include <cstdint>
#include <string_view>

// A control word as written: its name without the backslash and its numeric
// parameter, if it has one.
struct RtfControlWord {
    std::string_view name;
    bool hasParam = false;
    std::int64_t param = 0;
};

// What the RTF reader does with a control word.
enum class RtfWordKind {
    Ignored,         // unknown or without effect on the text shown
    SkipDestination, // a group whose content is not text (font table, picture ...)
    ColorTable,
    FontTable,
    Object,       // an embedded object: only its \result group is text
    ObjectResult, // the text or picture shown for an embedded object
    Red,
    Green,
    Blue,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    FontSize,
    ColorIndex,
    Plain,
    ParagraphDefault,
    Align, // value: an RtfAlignment
    LeftIndent,
    FirstIndent,
    Paragraph,
    Line,
    Character, // value: the code point it stands for (\tab, \bullet ...)
    Unicode,
    UnicodeSkipCount,
    Binary,
    Font,             // \fN: defines font N in the font table, selects it elsewhere
    FontCharset,      // \fcharsetN of a font table entry
    FontCodePage,     // \cpgN of a font table entry
    DefaultFont,      // \deffN
    DocumentCodePage, // value: the code page, or 0 when the parameter names it (\ansicpgN)
};

struct RtfWordInfo {
    RtfWordKind kind;
    char32_t value;
};

// The meaning of a control word, by its name without the backslash.
RtfWordInfo lookUpRtfWord(std::string_view name);
