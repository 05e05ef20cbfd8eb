#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finding an MP3 player for a first start, and checking the one the user chose.

// The first of "mpv", "mpg123", "ffplay" and "cvlc" (in that order of
// preference) that is an executable file in one of the folders of
// `searchPath`, a PATH-style list separated by ":". Empty entries are skipped
// rather than read as the current folder. Nothing when none is found.
std::optional<std::string> findPlayer(std::string_view searchPath);

enum class PlayerProblem {
    Missing,       // no file of that name (or an empty path)
    NotExecutable, // not a regular file the user may execute
};

// Why `playerPath` cannot be started; nothing when it can.
std::optional<PlayerProblem> playerProblem(const std::string& playerPath);
