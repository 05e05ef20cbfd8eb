#pragma once

#include <string>
#include <vector>

// Directory contents for the file browser, names as the file system stores them (bytes,
// whatever their coding), in name order without regard to ASCII letter case (names equal that
// way keep byte order). Hidden names (starting with ".") are left out; an unreadable directory
// has none.

// The MP3 files: names ending in ".mp3" in any letter case that are ordinary files or links to
// one.
std::vector<std::string> mp3FileNamesIn(const std::string& directory);

// The subdirectories, links to a directory included.
std::vector<std::string> subdirectoryNamesIn(const std::string& directory);

// Whether `path` is a directory or a link to one.
bool isDirectory(const std::string& path);

// The process's current directory; "/" when it cannot be told.
std::string currentDirectory();
