#include "core/whole_number.h"

namespace {

constexpr std::int64_t kLimit = std::int64_t{1} << 31; // magnitude of the 32-bit minimum

// Removes a "$" or "0x" prefix and returns the base it announces.
int takeBase(std::string_view& text) {
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
        return 16;
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        return 16;
    }
    return 10;
}

// The magnitude of the digits, or empty when there are none, one is not a digit of the
// base, or the magnitude grows beyond any 32-bit value.
std::optional<std::int64_t> magnitudeOf(std::string_view digits, int base) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + digit;
        if (value > kLimit)
            return std::nullopt;
    }
    return value;
}

} // namespace

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseWholeNumber(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    const int base = takeBase(text);
    const std::optional<std::int64_t> magnitude = magnitudeOf(text, base);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value >= kLimit)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
