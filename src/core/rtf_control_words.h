#pragma once

#include <string_view>

// What the RTF reader does with a control word.
enum class RtfWordKind {
    Ignored,         // unknown or without effect on the text shown
    SkipDestination, // a group whose content is not text (font table, picture ...)
    ColorTable,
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
};

struct RtfWordInfo {
    RtfWordKind kind;
    char32_t value;
};

// The meaning of a control word, by its name without the backslash.
RtfWordInfo LookUpRtfWord(std::string_view name);
