#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/whole_file.h" // the reads and writes of playlist files

// M3U playlist text.
//
// Reading: a line ends at CR LF, at a lone LF or at a lone CR, so files written on Windows,
// Linux and old Macs all read line by line; a Ctrl-Z (byte 26) ends the file and the line it
// stands in; empty lines and lines starting with "#" (comments, "#EXTM3U", "#EXTINF") are not
// entries. Every other line is an entry, used exactly as written (no trimming, no case change).
//
// Writing: one line per entry followed by CR LF, nothing else.

// The entry lines of a playlist file's bytes, in file order.
std::vector<std::string> ParseM3u(std::string_view bytes);

// An absolute line (starting with "/") unchanged; a relative one joined to the directory of the
// playlist file, as M3U players read it. A playlist path without a directory leaves the line
// relative to the current directory, which is where that playlist lies; an empty line stays
// empty.
std::string ResolveM3uEntry(const std::string& line, const std::string& playlistPath);

// Each line followed by CR LF; an empty line stays an empty line, no lines give no bytes.
std::string FormatM3u(const std::vector<std::string>& lines);
