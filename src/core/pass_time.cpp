/*
 * Tells the playing time of one file or sums a playlist's entries until enough is known.
 * fileSeconds separates two outcomes: 0 lets the sum go on, while no result ends it. passSeconds
 * turns a total of 0 into no result for both kinds of path.
 */
#include "core/pass_time.h"

#include "core/id3v1.h"
#include "core/m3u.h"
#include "core/playable.h"

#include <vector>

namespace {

// What one file adds to a pass: its seconds, 0 for a file the player cannot read either, or
// nothing when its time cannot be told.
std::optional<int> fileSeconds(const std::string& path) {
    Mp3Info info;
    try {
        info = readMp3Info(path);
    } catch (const FileError&) {
        return 0;
    }
    if (info.bitrate == 0)
        return std::nullopt;
    return info.duration;
}

std::optional<int> playlistSeconds(const std::string& path, int enoughSeconds) {
    std::vector<std::string> entries;
    try {
        entries = parseM3u(readWholeFile(path));
    } catch (const PathError&) {
        return std::nullopt;
    }
    int total = 0;
    int looked = 0;
    for (const std::string& line : entries) {
        // Tested before the entry is looked at, so a URL after enough time does not spoil the
        // answer: with 10 wanted and a first file of 12 s, the result is 12.
        if (total >= enoughSeconds)
            break;
        // Entry 100 is still looked at; a 101st gives up.
        if (++looked > kMostPassEntries || isUrlEntry(line))
            return std::nullopt;
        const std::optional<int> seconds = fileSeconds(resolveM3uEntry(line, path));
        if (!seconds)
            return std::nullopt;
        total += *seconds;
    }
    return total;
}

} // namespace

std::optional<int> passSeconds(const std::string& path, int enoughSeconds) {
    const std::optional<int> seconds =
        isM3uName(path) ? playlistSeconds(path, enoughSeconds) : fileSeconds(path);
    if (!seconds || *seconds == 0)
        return std::nullopt;
    return seconds;
}
