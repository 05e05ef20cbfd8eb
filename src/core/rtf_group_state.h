#pragma once

#include "core/rtf_control_words.h"
#include "core/rtf_html_writer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Where the text of an RTF group goes.
enum class RtfDestination { Text, Skip, ColorTable, FontTable, Object };

// The formatting and destination in effect inside an RTF group. A nested
// group starts with a copy of its parent's, so closing it restores them.
struct RtfGroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0;
    std::size_t colorIndex = 0;
    std::int64_t unicodeSkip = 1;
    std::optional<std::int64_t> font; // none: the document's default font
    RtfParagraphFormat paragraph;
    RtfDestination destination = RtfDestination::Text;
};

// Applies a character or paragraph formatting word (\b, \fs, \cf, \plain,
// \pard, \qc, \li, \fi, \uc ...) to a group's state. Parameters are clamped
// to sensible ranges; words of other kinds leave the state alone.
void applyFormatWord(RtfGroupState& state, const RtfWordInfo& info, const RtfControlWord& word);

// The open groups, innermost last; the document's own group is always there.
// Groups nested deeper than the limit still show their text but no longer
// change the formatting: they share the deepest state kept.
class RtfGroupStack {
  public:
    RtfGroupStack() : states_(1) {}

    RtfGroupState& top() { return states_.back(); }
    const RtfGroupState& top() const { return states_.back(); }
    // False inside groups nested beyond the limit.
    bool formatting() const { return overflow_ == 0; }

    void open();
    // A closing brace without its opening one is ignored, so that text after
    // a stray brace is still shown.
    void close();

  private:
    std::vector<RtfGroupState> states_;
    std::size_t overflow_ = 0;
};
