#pragma once

#include <string>
#include <string_view>

// The result of reading a document for a rich-text box: HTML in the subset
// that QTextEdit::setHtml shows, and whether the bytes were read as RTF.
struct RtfResult {
    bool isRichText;
    std::string html;
};

// Reads the common subset of RTF: groups, \b \i \ul (with their 0 forms),
// \fs, \cf with \colortbl, \par \line \tab, \pard \plain, \ql \qc \qr \qj,
// \uN with \ucN, the control symbols and the named typographic characters.
// Text bytes and \'hh are read in the current font's code page (its \cpg or
// \fcharset in the font table), else in the document's (\ansicpg, \mac,
// \pc, \pca; Windows-1252 when none is given or the code page is unknown);
// double-byte code pages such as Shift-JIS are read across two \'hh, and
// symbol fonts with the Symbol font's layout. An embedded object shows its
// \result. Style sheets, document information, pictures, other known
// non-text destinations and every {\* ...} group are skipped; other control
// words are ignored.
//
// Bytes that do not start with "{\rtf" are shown as plain text, line for
// line (UTF-8, with Windows-1252 for bytes that are not UTF-8).
//
// Any input is accepted: truncated or unbalanced groups, unknown control
// words, huge numbers, binary bytes and deep nesting give readable text. The
// work and the output grow linearly with the input.
RtfResult rtfToHtml(std::string_view bytes);
