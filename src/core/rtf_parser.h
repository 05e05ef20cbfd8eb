#pragma once

#include "core/rtf_byte_decoder.h"
#include "core/rtf_control_words.h"
#include "core/rtf_group_state.h"
#include "core/rtf_html_writer.h"
#include "core/rtf_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads one RTF document into HTML; rtfToHtml (rtf_reader.h) is the way in.
// Its work is split by concern: rtf_parser.cpp reads groups, control words
// and bytes, rtf_parser_text.cpp shows text, rtf_parser_words.cpp does what
// the control words and symbols say.
class RtfParser {
  public:
    explicit RtfParser(std::string_view in) : in_(in) {}
    // Reads the whole document; call once.
    std::string run();

  private:
    RtfGroupState& top() { return groups_.top(); }
    bool formatting() const { return groups_.formatting(); }

    void openGroup();
    void closeGroup();
    void readControl();
    RtfControlWord readControlWord();
    std::int64_t readNumber();
    void readHexByte();

    bool consumeSkipped();
    void text(char32_t c);
    void show(char32_t c);
    void textByte(unsigned char byte);
    void flushPendingBytes();
    int currentCodePage() const;
    void emit(char32_t c);
    void flushHighSurrogate();
    void paragraph();
    void lineBreak();
    RtfCharFormat currentFormat() const;

    void symbol(char c);
    void word(const RtfControlWord& word);
    bool contentWord(const RtfWordInfo& info, const RtfControlWord& word);
    void destination(RtfWordKind kind);
    void fontWord(const RtfWordInfo& info, const RtfControlWord& word);
    void unicode(std::int64_t value);
    void skipBinary(const RtfControlWord& word);

    std::string_view in_;
    std::size_t pos_ = 0;
    RtfGroupStack groups_;
    std::int64_t pendingSkip_ = 0;
    char32_t pendingHigh_ = 0;
    RtfColorTable colors_;
    RtfFontTable fonts_;
    RtfByteDecoder bytes_;
    RtfHtmlWriter writer_;
};
