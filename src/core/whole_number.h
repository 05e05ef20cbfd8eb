#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number written as the settings file holds it: an optional "+" or "-", then decimal
// digits, or hexadecimal digits after "$" or "0x" ("0X"). Nothing else may stand in the text
// (no blanks, no trailing letters), and the value must fit in 32 signed bits; otherwise the
// text is not a whole number and the result is empty.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The value of a hexadecimal digit ('0'-'9', 'a'-'f', 'A'-'F'), -1 for any other character.
int hexDigitValue(char c);
