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

// The text shown when findPlayer finds nothing: which Debian packages bring a
// player.
std::string noPlayerText();

// Why `playerPath` cannot be started: "The player <path> does not exist" or
// "The player <path> is not executable"; nothing when it can.
std::optional<std::string> playerProblem(const std::string& playerPath);
