/*
 * Looks for a reason why a path gives nothing to play, going from an empty path to a missing one
 * and then to the playlist's content. A playlist is therefore read only after it was found to
 * exist, and a read failure travels along in the result.
 */
#include "core/playable.h"

#include "core/m3u.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <vector>

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    // stat follows symbolic links, so a dangling link counts as missing, while a folder counts as
    // existing.
    return stat(path.c_str(), &info) == 0;
}

std::optional<Unplayable> playlistReason(const std::string& path) {
    std::vector<std::string> entries;
    try {
        entries = parseM3u(readWholeFile(path));
    } catch (const PathError& error) {
        return Unplayable{Unplayable::Why::PlaylistUnread, path, error.failure()};
    }
    if (entries.empty())
        return Unplayable{Unplayable::Why::PlaylistEmpty, path, {}};
    for (const std::string& line : entries) {
        // One usable entry settles the question; the URL test comes first so that a URL is not
        // looked up as a file.
        if (isUrlEntry(line) || exists(resolveM3uEntry(line, path)))
            return std::nullopt;
    }
    return Unplayable{Unplayable::Why::NoEntryExists, path, {}};
}

} // namespace

std::optional<Unplayable> whyUnplayable(const std::string& path) {
    if (path.empty())
        return Unplayable{Unplayable::Why::NothingSet, path, {}};
    if (!exists(path)) {
        const auto why =
            isM3uName(path) ? Unplayable::Why::PlaylistMissing : Unplayable::Why::FileMissing;
        return Unplayable{why, path, {}};
    }
    return isM3uName(path) ? playlistReason(path) : std::nullopt;
}

bool isM3uName(const std::string& path) {
    const std::string suffix = ".m3u";
    // Without this check a shorter name would put the start of the comparison before the string's
    // beginning.
    if (path.size() < suffix.size())
        return false;
    return std::equal(
        suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool isUrlEntry(const std::string& line) {
    return line.find("://") != std::string::npos;
}
