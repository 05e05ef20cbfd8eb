#pragma once

#include "core/path_error.h"
#include "core/playable.h"
#include "platform/player_search.h"

#include <QString>
#include <exception>
#include <string>

// The lines that tell the user why a file or a player cannot be used, in the
// user's language. The core and the platform layer hand over the parts; the
// English wording is the source text of each translation.

// "Unable to open <path>: <cause>", "Cannot read \"<path>\": unexpected end of file", ...
QString pathFailureText(const PathFailure& failure);

// The cause alone, as that line ends: the system's words for an error number in the user's
// locale ("Permission denied"), or the translated reason ("unexpected end of file").
QString pathCauseText(const PathFailure& failure);

// An error's line: a PathError in the user's language, any other its own text.
QString errorText(const std::exception& error);

// "The file <path> does not exist", "The playlist <path> has no entries", ...
QString unplayableText(const Unplayable& unplayable);

// "The player <path> does not exist" or "The player <path> is not executable".
QString playerProblemText(const std::string& player, PlayerProblem problem);

// Shown when no player is found on a first start: which Debian packages bring one.
QString noPlayerText();
