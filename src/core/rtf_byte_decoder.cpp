#include "core/rtf_byte_decoder.h"

namespace {

// No code page has longer characters; more bytes without one are not text.
constexpr std::size_t kMaxCharBytes = 4;

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

std::u32string RtfByteDecoder::add(unsigned char byte, int codePage) {
    std::u32string chars;
    if (!pending_.empty() && codePage != pendingCodePage_ && dropPending())
        chars += kReplacement;
    // ASCII is the same in every code page but the Symbol font's.
    if (pending_.empty() && byte < 0x80 && codePage != kSymbolCodePage) {
        chars += static_cast<char32_t>(byte);
        return chars;
    }
    pending_ += static_cast<char>(byte);
    pendingCodePage_ = codePage;
    chars += decodePending();
    return chars;
}

bool RtfByteDecoder::dropPending() {
    if (pending_.empty())
        return false;
    pending_.clear();
    return true;
}

std::u32string RtfByteDecoder::decodePending() {
    std::u32string chars;
    CodePageDecoder& bytes = decoder(pendingCodePage_);
    while (!pending_.empty()) {
        DecodedChar decoded = bytes.decode(pending_);
        if (decoded.used == 0) {
            if (pending_.size() < kMaxCharBytes)
                break; // wait for the rest of the character
            decoded = {kReplacement, 1};
        }
        pending_.erase(0, decoded.used);
        if (decoded.codePoint != 0)
            chars += decoded.codePoint;
    }
    return chars;
}

CodePageDecoder& RtfByteDecoder::decoder(int codePage) {
    return decoders_.try_emplace(codePage, codePage).first->second;
}
