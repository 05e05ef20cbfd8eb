#include "core/playable.h"

#include "core/m3u.h"

#include <algorithm>
#include <cctype>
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

std::optional<Unplayable> PlaylistReason(const std::string& path) {
    std::vector<std::string> entries;
    try {
        entries = parseM3u(readWholeFile(path));
    } catch (const PathError& error) {
        return Unplayable{Unplayable::Why::PlaylistUnread, path, error.failure()};
    }
    if (entries.empty())
        return Unplayable{Unplayable::Why::PlaylistEmpty, path, {}};
    for (const std::string& line : entries) {
        if (IsUrl(line) || Exists(resolveM3uEntry(line, path)))
            return std::nullopt;
    }
    return Unplayable{Unplayable::Why::NoEntryExists, path, {}};
}

} // namespace

std::optional<Unplayable> whyUnplayable(const std::string& path) {
    if (path.empty())
        return Unplayable{Unplayable::Why::NothingSet, path, {}};
    if (!Exists(path)) {
        const auto why =
            IsPlaylist(path) ? Unplayable::Why::PlaylistMissing : Unplayable::Why::FileMissing;
        return Unplayable{why, path, {}};
    }
    return IsPlaylist(path) ? PlaylistReason(path) : std::nullopt;
}
