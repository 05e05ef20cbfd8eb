/*
 * Cuts profile text into lines and reads single lines as section headers or key and value pairs.
 * splitProfileLines copies each line and its line end into strings of their own, while trimBlanks,
 * sectionNameOf and keyLineOf return views into their argument, which must outlive the result.
 */
#include "core/profile_line.h"

namespace {

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::vector<ProfileLine> splitProfileLines(std::string_view text) {
    std::vector<ProfileLine> lines;
    // Joining each text with its end gives the input back. "a\r\n" makes one line, with no empty
    // line after it, and empty text makes none.
    while (!text.empty()) {
        const std::size_t stop = text.find_first_of("\r\n");
        if (stop == std::string_view::npos) {
            lines.push_back({std::string(text), ""});
            break;
        }
        const bool crLf = text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
        const std::size_t endLength = crLf ? 2 : 1;
        lines.push_back(
            {std::string(text.substr(0, stop)), std::string(text.substr(stop, endLength))});
        text.remove_prefix(stop + endLength);
    }
    return lines;
}

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kProfileBlanks);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kProfileBlanks);
    return text.substr(first, last - first + 1);
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string_view> sectionNameOf(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // The last bracket closes the name, so "[a]b] x" gives "a]b" and what follows is ignored. "[]"
    // is a header with an empty name, not a missing one.
    const std::size_t close = trimmed.rfind(']');
    if (close == std::string_view::npos || close == 0)
        return std::nullopt;
    return trimBlanks(trimmed.substr(1, close - 1));
}

std::optional<ProfileKeyLine> keyLineOf(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    // The header test comes before the search for "=", so "[a=b]" is a section, while "[a=b" is
    // the key "[a" with value "b".
    if (trimmed.empty() || trimmed.front() == ';' || sectionNameOf(trimmed))
        return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return ProfileKeyLine{trimBlanks(trimmed.substr(0, equals)),
                          trimBlanks(trimmed.substr(equals + 1))};
}
