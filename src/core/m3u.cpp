#include "core/m3u.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr char kEndOfFile = 26; // Ctrl-Z
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsEntry(std::string_view line) {
    return !line.empty() && line.front() != '#';
}

char foldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `text` starts with `prefix` (given in lower case) in any ASCII letter case.
bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == foldCase(t); });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = foldCase(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += text[i];
    }
    return bytes;
}

// The path part of a "file:" URL: after "file://" and an empty or "localhost" host, or after
// "file:" when a single "/" follows.
std::optional<std::string_view> fileUrlPath(std::string_view line) {
    if (!startsWithFolded(line, "file:"))
        return std::nullopt;
    line.remove_prefix(5);
    if (!line.starts_with("//"))
        return line.starts_with('/') ? std::optional(line) : std::nullopt;
    line.remove_prefix(2);
    const std::size_t slash = line.find('/');
    const std::string_view host = line.substr(0, slash);
    if (slash == std::string_view::npos ||
        !(host.empty() || (host.size() == 9 && startsWithFolded(host, "localhost"))))
        return std::nullopt;
    return line.substr(slash);
}

} // namespace

std::vector<std::string> parseM3u(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(kEndOfFile));
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    std::vector<std::string> entries;
    while (!bytes.empty()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n"), bytes.size());
        const std::string_view line = bytes.substr(0, stop);
        if (IsEntry(line))
            entries.push_back(localPathOfFileUrl(line).value_or(std::string(line)));
        const bool crLf = bytes.substr(stop, 2) == "\r\n";
        bytes.remove_prefix(std::min(bytes.size(), stop + (crLf ? 2 : 1)));
    }
    return entries;
}

std::optional<std::string> localPathOfFileUrl(std::string_view line) {
    const std::optional<std::string_view> path = fileUrlPath(line);
    if (!path)
        return std::nullopt;
    std::string decoded = percentDecoded(*path);
    if (decoded.find('\0') != std::string::npos)
        return std::nullopt;
    return decoded;
}

std::string resolveM3uEntry(const std::string& line, const std::string& playlistPath) {
    if (line.empty() || line.front() == '/')
        return line;
    const std::size_t slash = playlistPath.rfind('/');
    if (slash == std::string::npos)
        return line;
    return playlistPath.substr(0, slash + 1) + line;
}

bool isWritableM3uEntry(std::string_view entry) {
    return entry.find_first_of("\r\n\x1a") == std::string_view::npos;
}

M3uEntrySplit splitWritableM3uEntries(const std::vector<std::string>& entries) {
    M3uEntrySplit split;
    for (const std::string& entry : entries)
        (isWritableM3uEntry(entry) ? split.writable : split.refused).push_back(entry);
    return split;
}

std::string formatM3u(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!isWritableM3uEntry(line))
            throw std::invalid_argument("Cannot write \"" + line +
                                        "\" to an M3U playlist: the name holds a line end or "
                                        "Ctrl-Z");
        text += line + "\r\n";
    }
    return text;
}
