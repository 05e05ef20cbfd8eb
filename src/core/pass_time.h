#pragma once

#include <optional>
#include <string>

// How long one pass of an alarm's MP3 file or M3U playlist plays, so that the alarm can tell a
// player that played it through from one that handed it to an instance of itself at once.
//
// Each file's playing time is the whole seconds its first MPEG frame header tells (see
// readMp3Info); a playlist's is the sum of its entries' times in playlist order, relative
// entries taken from the playlist's directory. Entries that are missing or cannot be read add
// nothing: the player skips them too. The sum stops as soon as it reaches `enoughSeconds`, so a
// long playlist costs no more than its first files. Nothing when the time cannot be told before
// that: a file whose header is not an MPEG audio header (the player may still play it), an
// entry that is a URL, an unreadable playlist, a sum of 0 seconds, or more than
// kMostPassEntries entries looked at.
std::optional<int> passSeconds(const std::string& path, int enoughSeconds);

inline constexpr int kMostPassEntries = 100;
