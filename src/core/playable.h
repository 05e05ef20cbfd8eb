#pragma once

#include "core/path_error.h"

#include <optional>
#include <string>

// Whether an alarm's file or M3U playlist gives the player anything to play.
// A playlist (a name ending in ".m3u", in any case) needs at least one entry
// that exists, relative entries taken from the playlist's directory; an entry
// that is a URL ("scheme://...") cannot be looked at and counts as playable.
// Any other file needs only to exist.

// Why there is nothing to play; the window layer words it for the user.
struct Unplayable {
    enum class Why {
        NothingSet,      // no playlist or file is chosen
        FileMissing,     // the file does not exist
        PlaylistMissing, // the playlist does not exist
        PlaylistUnread,  // the playlist cannot be read: see `readFailure`
        PlaylistEmpty,   // the playlist has no entries
        NoEntryExists,   // none of the playlist's entries exists
    };
    Why why = Why::NothingSet;
    std::string path;
    PathFailure readFailure; // for PlaylistUnread
};

// Nothing when there is something to play.
std::optional<Unplayable> whyUnplayable(const std::string& path);

// Whether the alarm reads `path` as an M3U playlist: its name ends in ".m3u", in any case.
bool isM3uName(const std::string& path);

// Whether a playlist entry is a URL ("scheme://..."), which names no file to look at.
bool isUrlEntry(const std::string& line);
