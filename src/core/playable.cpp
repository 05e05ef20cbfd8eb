#include "core/playable.h"

#include "core/m3u.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

namespace {

bool IsPlaylist(const std::string& path) {
    const std::string suffix = ".m3u";
    if (path.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

bool IsUrl(const std::string& line) {
    return line.find("://") != std::string::npos;
}

std::optional<std::string> PlaylistReason(const std::string& path) {
    std::vector<std::string> entries;
    try {
        entries = parseM3u(readWholeFile(path));
    } catch (const std::runtime_error& error) {
        return std::string(error.what());
    }
    if (entries.empty())
        return "The playlist " + path + " has no entries";
    for (const std::string& line : entries) {
        if (IsUrl(line) || Exists(resolveM3uEntry(line, path)))
            return std::nullopt;
    }
    return "None of the entries of the playlist " + path + " exists";
}

} // namespace

std::optional<std::string> unplayableReason(const std::string& path) {
    if (path.empty())
        return "No playlist or MP3 file is set for this alarm";
    if (!Exists(path))
        return (IsPlaylist(path) ? "The playlist " : "The file ") + path + " does not exist";
    return IsPlaylist(path) ? PlaylistReason(path) : std::nullopt;
}
