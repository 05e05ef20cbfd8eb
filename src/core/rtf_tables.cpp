/*
 * Keeps what the font and colour tables define and answers lookups by number. Component, charset
 * and code page values are clamped, and both tables stop growing at a fixed size. Colours are
 * numbered by position, so an entry's components must be set before the endEntry that stores them.
 */
#include "core/rtf_tables.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxFonts = 4096;
constexpr std::int64_t kMaxCodePage = 65535;

int clampedCodePage(std::int64_t codePage) {
    return static_cast<int>(std::clamp<std::int64_t>(codePage, 0, kMaxCodePage));
}

} // namespace

RtfFontTable::Entry* RtfFontTable::entryWithRoom() {
    // A full table still accepts changes to fonts it holds; only new numbers are refused.
    if (fonts_.size() >= kMaxFonts && !fonts_.contains(entry_))
        return nullptr;
    // Creates the entry on first use, so a font given neither charset nor code page takes no room.
    return &fonts_[entry_];
}

void RtfFontTable::setCharset(std::int64_t charset) {
    if (Entry* entry = entryWithRoom())
        entry->charset = static_cast<int>(std::clamp<std::int64_t>(charset, 0, 255));
}

void RtfFontTable::setCodePage(std::int64_t codePage) {
    if (Entry* entry = entryWithRoom())
        entry->codePage = clampedCodePage(codePage);
}

void RtfFontTable::setDocumentCodePage(std::int64_t codePage) {
    documentCodePage_ = clampedCodePage(codePage);
}

int RtfFontTable::codePageOf(std::optional<std::int64_t> font) const {
    const auto found = fonts_.find(font.value_or(defaultFont_));
    if (found == fonts_.end())
        return documentCodePage_;
    const Entry& entry = found->second;
    if (entry.codePage)
        return *entry.codePage;
    if (entry.charset)
        return codePageOfCharset(*entry.charset, documentCodePage_);
    return documentCodePage_;
}

void RtfColorTable::clear() {
    colors_.clear();
    rgb_ = 0;
    set_ = false;
}

void RtfColorTable::setComponent(RtfWordKind kind, std::int64_t value) {
    const auto component = static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 255));
    const int shift = kind == RtfWordKind::Red ? 16 : kind == RtfWordKind::Green ? 8 : 0;
    // Clearing the old byte first lets a repeated component replace it: red 255, then red 16,
    // leaves 0x100000.
    rgb_ = (rgb_ & ~(0xFFu << shift)) | (component << shift);
    set_ = true;
}

void RtfColorTable::endEntry() {
    // An entry without components is stored too, which keeps later indexes right.
    if (colors_.size() < kMaxEntries)
        colors_.push_back(set_ ? std::optional<std::uint32_t>(rgb_) : std::nullopt);
    rgb_ = 0;
    set_ = false;
}

std::optional<std::uint32_t> RtfColorTable::color(std::size_t index) const {
    if (index < colors_.size())
        return colors_[index];
    return std::nullopt;
}
