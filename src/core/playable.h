#pragma once

#include <optional>
#include <string>

// Whether an alarm's file or M3U playlist gives the player anything to play.
// A playlist (a name ending in ".m3u", in any case) needs at least one entry
// that exists, relative entries taken from the playlist's directory; an entry
// that is a URL ("scheme://...") cannot be looked at and counts as playable.
// Any other file needs only to exist.

// Why there is nothing to play, in one line for the user; nothing when there
// is something.
std::optional<std::string> unplayableReason(const std::string& path);
