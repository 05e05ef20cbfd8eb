#include "core/m3u.h"

#include <algorithm>

namespace {

constexpr char kEndOfFile = 26; // Ctrl-Z

bool IsEntry(std::string_view line) {
    return !line.empty() && line.front() != '#';
}

} // namespace

std::vector<std::string> ParseM3u(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(kEndOfFile));
    std::vector<std::string> entries;
    while (!bytes.empty()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n"), bytes.size());
        if (IsEntry(bytes.substr(0, stop)))
            entries.emplace_back(bytes.substr(0, stop));
        const bool crLf = bytes.substr(stop, 2) == "\r\n";
        bytes.remove_prefix(std::min(bytes.size(), stop + (crLf ? 2 : 1)));
    }
    return entries;
}

std::string ResolveM3uEntry(const std::string& line, const std::string& playlistPath) {
    if (line.empty() || line.front() == '/')
        return line;
    const std::size_t slash = playlistPath.rfind('/');
    if (slash == std::string::npos)
        return line;
    return playlistPath.substr(0, slash + 1) + line;
}

std::string FormatM3u(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
