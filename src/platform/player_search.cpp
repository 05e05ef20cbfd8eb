/*
 * Looks for a known player along a PATH-style list and says why a given path cannot be started.
 * Both checks ask the file system at the time of the call and keep nothing, so an answer can go
 * stale.
 */
#include "platform/player_search.h"

#include <array>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::array<std::string_view, 4> kPlayers = {"mpv", "mpg123", "ffplay", "cvlc"};

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The views point into the text behind `searchPath`, which must outlive them. "/usr/bin::/bin"
// gives "/usr/bin" and "/bin".
std::vector<std::string_view> folders(std::string_view searchPath) {
    std::vector<std::string_view> list;
    while (true) {
        const auto colon = searchPath.find(':');
        const std::string_view entry = searchPath.substr(0, colon);
        if (!entry.empty()) {
            list.push_back(entry);
        }
        if (colon == std::string_view::npos) {
            return list;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

} // namespace

std::optional<std::string> findPlayer(std::string_view searchPath) {
    const auto dirs = folders(searchPath);
    // Players form the outer loop, so "mpv" in the last folder wins over "mpg123" in the first.
    for (const std::string_view player : kPlayers) {
        for (const std::string_view dir : dirs) {
            std::string candidate(dir);
            // back() needs a non-empty string, which folders() ensures.
            if (candidate.back() != '/') {
                candidate += '/';
            }
            candidate += player;
            if (isExecutableFile(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<PlayerProblem> playerProblem(const std::string& playerPath) {
    struct stat info {};
    if (playerPath.empty() || ::stat(playerPath.c_str(), &info) != 0) {
        return PlayerProblem::Missing;
    }
    if (!S_ISREG(info.st_mode) || ::access(playerPath.c_str(), X_OK) != 0) {
        return PlayerProblem::NotExecutable;
    }
    return std::nullopt;
}
