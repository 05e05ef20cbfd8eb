#include "core/rtf_parser.h"

#include "core/text_codec.h"

#include <algorithm>

namespace {

bool isDestinationWord(RtfWordKind kind) {
    switch (kind) {
    case RtfWordKind::SkipDestination:
    case RtfWordKind::ColorTable:
    case RtfWordKind::FontTable:
    case RtfWordKind::Object:
    case RtfWordKind::ObjectResult:
        return true;
    default:
        return false;
    }
}

bool isFontWord(RtfWordKind kind) {
    switch (kind) {
    case RtfWordKind::Font:
    case RtfWordKind::FontCharset:
    case RtfWordKind::FontCodePage:
    case RtfWordKind::DefaultFont:
    case RtfWordKind::DocumentCodePage:
        return true;
    default:
        return false;
    }
}

} // namespace

void RtfParser::symbol(char c) {
    if (c == '\'') {
        readHexByte();
        return;
    }
    if (consumeSkipped())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        text(static_cast<char32_t>(c));
        break;
    case '~':
        text(0x00A0); // non-breaking space
        break;
    case '_':
        text(0x2011); // non-breaking hyphen
        break;
    case '*':
        if (formatting())
            top().destination = RtfDestination::Skip;
        break;
    case '\r':
    case '\n':
        paragraph();
        break;
    default:
        break; // \- (optional hyphen), \| and \: show nothing
    }
}

// Inside a skipped group only \bin matters: its bytes must not be read as
// RTF.
void RtfParser::word(const RtfControlWord& word) {
    const RtfWordInfo info = lookUpRtfWord(word.name);
    if (info.kind == RtfWordKind::Binary) {
        skipBinary(word);
        return;
    }
    if (consumeSkipped() || top().destination == RtfDestination::Skip)
        return;
    if (isDestinationWord(info.kind))
        destination(info.kind);
    else if (isFontWord(info.kind))
        fontWord(info, word);
    else if (!contentWord(info, word) && formatting())
        applyFormatWord(top(), info, word);
}

// Words that add to the text or to the colour table; false for the others.
bool RtfParser::contentWord(const RtfWordInfo& info, const RtfControlWord& word) {
    switch (info.kind) {
    case RtfWordKind::Red:
    case RtfWordKind::Green:
    case RtfWordKind::Blue:
        if (top().destination == RtfDestination::ColorTable)
            colors_.setComponent(info.kind, word.param);
        return true;
    case RtfWordKind::Paragraph:
        paragraph();
        return true;
    case RtfWordKind::Line:
        lineBreak();
        return true;
    case RtfWordKind::Character:
        text(info.value);
        return true;
    case RtfWordKind::Unicode:
        if (word.hasParam)
            unicode(word.param);
        return true;
    default:
        return false;
    }
}

void RtfParser::destination(RtfWordKind kind) {
    if (!formatting())
        return;
    auto& destination = top().destination;
    switch (kind) {
    case RtfWordKind::ColorTable:
        destination = RtfDestination::ColorTable;
        colors_.clear();
        break;
    case RtfWordKind::FontTable:
        destination = RtfDestination::FontTable;
        break;
    case RtfWordKind::Object:
        destination = RtfDestination::Object;
        break;
    case RtfWordKind::ObjectResult:
        // What an embedded object looks like is shown in its place.
        if (destination == RtfDestination::Object)
            destination = RtfDestination::Text;
        break;
    default:
        destination = RtfDestination::Skip;
        break;
    }
}

// \fN names the entry being defined inside the font table and selects the
// font everywhere else.
void RtfParser::fontWord(const RtfWordInfo& info, const RtfControlWord& word) {
    const bool inFontTable = top().destination == RtfDestination::FontTable;
    switch (info.kind) {
    case RtfWordKind::Font:
        if (inFontTable)
            fonts_.beginEntry(word.param);
        else if (formatting())
            top().font = word.param;
        break;
    case RtfWordKind::FontCharset:
        if (inFontTable)
            fonts_.setCharset(word.param);
        break;
    case RtfWordKind::FontCodePage:
        if (inFontTable)
            fonts_.setCodePage(word.param);
        break;
    case RtfWordKind::DefaultFont:
        fonts_.setDefaultFont(word.param);
        break;
    default:
        fonts_.setDocumentCodePage(info.value != 0 ? info.value : word.param);
        break;
    }
}

// \uN takes N as a signed 16-bit number; characters beyond the basic plane
// arrive as a pair of surrogates.
void RtfParser::unicode(std::int64_t value) {
    if (value < 0)
        value += 0x10000;
    char32_t c = value < 0 || value > 0x10FFFF ? 0xFFFD : static_cast<char32_t>(value);
    // Symbol fonts' characters are written as U+F020 to U+F0FF.
    if (c >= 0xF020 && c <= 0xF0FF && currentCodePage() == kSymbolCodePage)
        c = symbolFontToUnicode(static_cast<unsigned char>(c & 0xFF));
    const std::int64_t skip = top().unicodeSkip;
    if (c >= 0xD800 && c <= 0xDBFF) {
        flushHighSurrogate();
        if (top().destination == RtfDestination::Text)
            pendingHigh_ = c;
    } else if (c >= 0xDC00 && c <= 0xDFFF && pendingHigh_ != 0) {
        const char32_t full = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (c - 0xDC00);
        pendingHigh_ = 0;
        text(full);
    } else if (c != 0) {
        text(c);
    }
    pendingSkip_ = skip;
}

// \binN is followed by N raw bytes that are never text.
void RtfParser::skipBinary(const RtfControlWord& word) {
    const auto remaining = static_cast<std::int64_t>(in_.size() - pos_);
    pos_ += static_cast<std::size_t>(std::clamp<std::int64_t>(word.param, 0, remaining));
}
