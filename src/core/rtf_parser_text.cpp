#include "core/rtf_parser.h"

// After \uN the next N characters (the fallback for older readers) are
// dropped; a control word or symbol counts as one character.
bool RtfParser::consumeSkipped() {
    if (pendingSkip_ <= 0)
        return false;
    --pendingSkip_;
    return true;
}

void RtfParser::text(char32_t c) {
    if (!consumeSkipped())
        show(c);
}

void RtfParser::show(char32_t c) {
    switch (top().destination) {
    case RtfDestination::Text:
        if (c == '\t' || (c >= 0x20 && c != 0x7F))
            emit(c);
        break;
    case RtfDestination::ColorTable:
        if (c == ';')
            colors_.endEntry();
        break;
    case RtfDestination::Skip:
    case RtfDestination::FontTable:
    case RtfDestination::Object:
        break;
    }
}

// A byte of text, written as itself or as \'hh: a character of the current
// font's code page, or part of one.
void RtfParser::textByte(unsigned char byte) {
    if (consumeSkipped())
        return;
    if (top().destination != RtfDestination::Text) {
        show(byte); // tables need only their ASCII separators
        return;
    }
    for (const char32_t c : bytes_.add(byte, currentCodePage()))
        show(c);
}

// The start of a character that its group, the text or a control word cut
// short shows as U+FFFD.
void RtfParser::flushPendingBytes() {
    if (bytes_.dropPending())
        show(0xFFFD);
}

int RtfParser::currentCodePage() const {
    return fonts_.codePageOf(groups_.top().font);
}

void RtfParser::emit(char32_t c) {
    flushHighSurrogate();
    writer_.addChar(c, currentFormat());
}

// A high surrogate that no low one follows is shown as U+FFFD.
void RtfParser::flushHighSurrogate() {
    if (pendingHigh_ == 0)
        return;
    pendingHigh_ = 0;
    writer_.addChar(0xFFFD, currentFormat());
}

void RtfParser::paragraph() {
    if (top().destination != RtfDestination::Text)
        return;
    flushHighSurrogate();
    writer_.endParagraph(top().paragraph);
}

void RtfParser::lineBreak() {
    if (top().destination != RtfDestination::Text)
        return;
    flushHighSurrogate();
    writer_.addLineBreak();
}

RtfCharFormat RtfParser::currentFormat() const {
    const RtfGroupState& state = groups_.top();
    RtfCharFormat format;
    format.bold = state.bold;
    format.italic = state.italic;
    format.underline = state.underline;
    format.halfPoints = state.halfPoints;
    format.color = colors_.color(state.colorIndex);
    return format;
}
