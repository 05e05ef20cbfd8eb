#pragma once

#include <string>
#include <vector>

// The names of the MP3 files in a directory, as the file system stores them
// (bytes, whatever their coding): names ending in ".mp3" in any letter case
// that are ordinary files or links to one, hidden names left out, in name
// order without regard to ASCII letter case. An unreadable directory has none.
std::vector<std::string> mp3FileNamesIn(const std::string& directory);
