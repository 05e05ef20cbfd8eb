#include "core/rtf_parser.h"

#include "core/whole_number.h"

#include <algorithm>

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string RtfParser::run() {
    while (pos_ < in_.size()) {
        const char c = in_[pos_];
        if (c == '{') {
            ++pos_;
            openGroup();
        } else if (c == '}') {
            ++pos_;
            closeGroup();
        } else if (c == '\\') {
            readControl();
        } else {
            ++pos_;
            if (c != '\r' && c != '\n')
                textByte(static_cast<unsigned char>(c));
        }
    }
    flushPendingBytes();
    flushHighSurrogate();
    return writer_.finish(top().paragraph);
}

void RtfParser::openGroup() {
    flushPendingBytes();
    pendingSkip_ = 0;
    groups_.open();
}

void RtfParser::closeGroup() {
    flushPendingBytes();
    pendingSkip_ = 0;
    groups_.close();
}

void RtfParser::readControl() {
    ++pos_;
    if (pos_ >= in_.size())
        return;
    const char c = in_[pos_];
    // A control word or symbol ends a multi-byte character: the trail byte
    // follows its lead byte directly, as \'hh or as itself.
    if (c != '\'')
        flushPendingBytes();
    if (!isLetter(c)) {
        ++pos_;
        symbol(c);
        return;
    }
    word(readControlWord());
}

RtfControlWord RtfParser::readControlWord() {
    RtfControlWord word;
    const std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_]))
        ++pos_;
    word.name = in_.substr(start, pos_ - start);
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1]);
    if (negative)
        ++pos_;
    if (pos_ < in_.size() && isDigit(in_[pos_])) {
        word.hasParam = true;
        word.param = negative ? -readNumber() : readNumber();
    }
    if (pos_ < in_.size() && in_[pos_] == ' ')
        ++pos_;
    return word;
}

// Reads all the digits but stops growing the value far beyond any
// meaningful RTF parameter, so huge numbers cannot overflow.
std::int64_t RtfParser::readNumber() {
    constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
    std::int64_t value = 0;
    while (pos_ < in_.size() && isDigit(in_[pos_])) {
        value = std::min(value * 10 + (in_[pos_] - '0'), kCeiling);
        ++pos_;
    }
    return value;
}

// \'hh with one or two hex digits; a \' without any is dropped.
void RtfParser::readHexByte() {
    int value = -1;
    for (int digits = 0; digits < 2 && pos_ < in_.size(); ++digits) {
        const int digit = hexDigitValue(in_[pos_]);
        if (digit < 0)
            break;
        value = (value < 0 ? 0 : value * 16) + digit;
        ++pos_;
    }
    if (value < 0)
        consumeSkipped();
    else
        textByte(static_cast<unsigned char>(value));
}
