#pragma once

// Checks the shape of the HTML that the RTF reader writes: valid UTF-8,
// every tag closed in the right order, and no bare &, < or > in the text.
// Used by the reader's test and by its fuzz target.

#include <string>
#include <string_view>
#include <vector>

namespace html_shape {

inline bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        if (length == 0 || i + length > s.size())
            return false;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(s[i + k]);
            if ((byte & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (byte & 0x3F);
        }
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < minimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// An empty text when the HTML is well formed, else what is wrong with it.
inline std::string Problem(std::string_view html) {
    if (!ValidUtf8(html))
        return "not valid UTF-8";
    std::vector<std::string> open;
    std::size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '>')
            return "bare > in text";
        if (c == '&') {
            const std::string_view rest = html.substr(i);
            if (!rest.starts_with("&amp;") && !rest.starts_with("&lt;") &&
                !rest.starts_with("&gt;"))
                return "bare & in text";
            ++i;
            continue;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        const std::size_t end = html.find('>', i);
        if (end == std::string_view::npos)
            return "unterminated tag";
        std::string_view tag = html.substr(i + 1, end - i - 1);
        if (tag.find('<') != std::string_view::npos)
            return "bare < in text";
        const bool closing = tag.starts_with('/');
        if (closing)
            tag.remove_prefix(1);
        const std::string name(tag.substr(0, tag.find(' ')));
        if (closing) {
            if (open.empty() || open.back() != name)
                return "</" + name + "> closes nothing open";
            open.pop_back();
        } else if (name != "br") {
            open.push_back(name);
        }
        i = end + 1;
    }
    return open.empty() ? std::string() : "<" + open.back() + "> left open";
}

} // namespace html_shape
