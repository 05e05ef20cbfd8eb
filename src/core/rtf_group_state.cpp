/*
 * Keeps the formatting in effect for each open RTF group and changes it as control words arrive.
 * RtfGroupStack copies the innermost state on an opening brace and drops the copy on the closing
 * one, which undoes whatever applyFormatWord did to it in between. applyFormatWord does not look
 * at the nesting depth; formatting() tells its caller when the top state is shared by deeper
 * groups.
 */
#include "core/rtf_group_state.h"

#include "core/rtf_tables.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxDepth = 256;
constexpr int kMaxHalfPoints = 400;
constexpr int kDefaultHalfPoints = 24;     // RTF's default size, 12 points
constexpr std::int64_t kMaxIndent = 14400; // ten inches, in twips
constexpr std::int64_t kMaxUnicodeSkip = 32;

// Clamps while the value still has 64 bits, so a huge parameter cannot wrap when narrowed. The
// limits themselves must fit an int.
int clampedInt(std::int64_t value, std::int64_t low, std::int64_t high) {
    return static_cast<int>(std::clamp(value, low, high));
}

// Size 0 means that no size was set, and RtfHtmlWriter then writes none. Paragraph format,
// destination and Unicode skip count are kept.
void resetCharacterFormat(RtfGroupState& state) {
    state.bold = state.italic = state.underline = false;
    state.halfPoints = 0;
    state.colorIndex = 0;
    state.font.reset();
}

// True when the word is one of the character formatting words.
bool applyCharacterWord(RtfGroupState& state, RtfWordKind kind, const RtfControlWord& word) {
    // A bare \b or \b1 switches on, \b0 switches off.
    const bool on = !word.hasParam || word.param != 0;
    switch (kind) {
    case RtfWordKind::Bold:
        state.bold = on;
        return true;
    case RtfWordKind::Italic:
        state.italic = on;
        return true;
    case RtfWordKind::Underline:
        state.underline = on;
        return true;
    case RtfWordKind::UnderlineNone:
        state.underline = false;
        return true;
    case RtfWordKind::FontSize:
        state.halfPoints =
            word.hasParam ? clampedInt(word.param, 0, kMaxHalfPoints) : kDefaultHalfPoints;
        return true;
    case RtfWordKind::ColorIndex:
        // An index past the colour table's limit names no colour.
        state.colorIndex = static_cast<std::size_t>(
            std::clamp<std::int64_t>(word.param, 0, RtfColorTable::kMaxEntries));
        return true;
    case RtfWordKind::Plain:
        resetCharacterFormat(state);
        return true;
    default:
        return false;
    }
}

void applyParagraphWord(RtfParagraphFormat& paragraph, const RtfWordInfo& info,
                        const RtfControlWord& word) {
    switch (info.kind) {
    case RtfWordKind::ParagraphDefault:
        paragraph = RtfParagraphFormat{};
        break;
    case RtfWordKind::Align:
        paragraph.alignment = static_cast<RtfAlignment>(info.value);
        break;
    case RtfWordKind::LeftIndent:
        paragraph.leftIndent = clampedInt(word.param, 0, kMaxIndent);
        break;
    case RtfWordKind::FirstIndent:
        // Unlike the left indent, this one may be negative, which lets the first line start left
        // of the others.
        paragraph.firstIndent = clampedInt(word.param, -kMaxIndent, kMaxIndent);
        break;
    default:
        break;
    }
}

} // namespace

void applyFormatWord(RtfGroupState& state, const RtfWordInfo& info, const RtfControlWord& word) {
    // Character words are tried first; the result tells whether the word has been dealt with.
    if (applyCharacterWord(state, info.kind, word))
        return;
    if (info.kind == RtfWordKind::UnicodeSkipCount)
        state.unicodeSkip = std::clamp<std::int64_t>(word.param, 0, kMaxUnicodeSkip);
    else
        applyParagraphWord(state.paragraph, info, word);
}

void RtfGroupStack::open() {
    // The document's own state counts towards the limit, so 255 nested groups get a copy and
    // further ones are only counted.
    if (states_.size() >= kMaxDepth)
        ++overflow_;
    else
        states_.push_back(states_.back());
}

void RtfGroupStack::close() {
    // Uncounted groups are the innermost, so they close first: after two opens past the limit, two
    // closes bring overflow_ back to 0 before a state is popped.
    if (overflow_ > 0)
        --overflow_;
    else if (states_.size() > 1)
        states_.pop_back();
}
