#include "core/m3u.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

constexpr char kEndOfFile = 26; // Ctrl-Z
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// How far isM3uText looks, and how many stray control bytes it lets pass there.
constexpr std::size_t kTextProbeBytes = 4096;
constexpr int kStrayControlBytes = 8;

bool isEntry(std::string_view line) {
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
    bytes.reserve(text.size());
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

// Where the lines of a text end: at the nearer of the next CR and the next LF. Each of the two
// is looked for with memchr and kept until the reading passes it, so the bytes are scanned
// once for each, however long or short the lines; a search for both bytes at every place
// would cost a few times more on a line of megabytes.
class LineEnds {
  public:
    explicit LineEnds(std::string_view bytes)
        : bytes_(bytes), cr_(find('\r', 0)), lf_(find('\n', 0)) {}

    // The end of the line that starts at `start`: the place of its CR or LF, or the end of the
    // bytes.
    std::size_t nextFrom(std::size_t start) {
        if (cr_ < start)
            cr_ = find('\r', start);
        if (lf_ < start)
            lf_ = find('\n', start);
        return std::min(cr_, lf_);
    }

  private:
    std::size_t find(char c, std::size_t from) const {
        return std::min(bytes_.find(c, from), bytes_.size());
    }

    std::string_view bytes_;
    std::size_t cr_;
    std::size_t lf_;
};

} // namespace

std::vector<std::string> parseM3u(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(kEndOfFile));
    if (bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    std::vector<std::string> entries;
    LineEnds ends(bytes);
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = ends.nextFrom(start);
        const std::string_view line = bytes.substr(start, stop - start);
        if (isEntry(line)) {
            std::optional<std::string> path = localPathOfFileUrl(line);
            entries.push_back(path ? std::move(*path) : std::string(line));
        }
        const bool crLf = bytes.substr(stop, 2) == "\r\n";
        start = stop + (crLf ? 2 : 1);
    }
    return entries;
}

bool isM3uText(std::string_view bytes) {
    int strays = 0;
    for (const char c : bytes.substr(0, kTextProbeBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return false;
        const bool allowed = byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r' ||
                             byte == static_cast<unsigned char>(kEndOfFile);
        if (!allowed && ++strays > kStrayControlBytes)
            return false;
    }
    return true;
}

bool canBePath(std::string_view line) {
    return line.size() < PATH_MAX && line.find('\0') == std::string_view::npos;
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
