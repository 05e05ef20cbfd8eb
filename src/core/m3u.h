#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/whole_file.h" // the reads and writes of playlist files

// M3U playlist text. Entries are file names as raw bytes: nothing here assumes UTF-8.
//
// Reading: a UTF-8 byte-order mark at the start is skipped; a line ends at CR LF, at a lone
// LF or at a lone CR, so files written on Windows, Linux and old Macs all read line by line; a
// Ctrl-Z (byte 26) ends the file and the line it stands in; empty lines and lines starting
// with "#" (comments, "#EXTM3U", "#EXTINF") are not entries. A local "file:" URL, as many
// Linux players and file managers write, is read as the path it names (see
// localPathOfFileUrl). Every other line is an entry, used exactly as written (no trimming, no
// case change); other URLs ("http://...") stay entries too, and simply name no readable file.
//
// Writing: one line per entry followed by CR LF, nothing else.

// The entry lines of a playlist file's bytes, in file order. One pass over the bytes, whatever
// the length of their lines.
std::vector<std::string> parseM3u(std::string_view bytes);

// False for bytes that cannot be a playlist's text: a picture, an MP3 file or a program chosen
// by mistake. Only the first 4 KiB are looked at. Text never holds a NUL byte, and binary data
// holds one within its first bytes almost always; other control bytes (all but tab, CR, LF and
// Ctrl-Z) are as common in binary data as they are rare in file names, so a few of them are let
// pass and more than 8 refuse the bytes. Every byte from 0x20 up is text in some coding
// (Latin-1, Windows-1252, UTF-8), and no bytes at all are an empty playlist.
bool isM3uText(std::string_view bytes);

// False for a line that cannot be a path: one that holds a NUL byte, or one at least as long as
// the longest path the system takes (PATH_MAX, the NUL that ends it included). Such a line names
// no file, and is left out without looking for one.
bool canBePath(std::string_view line);

// The local path that a "file:" URL names, percent-escapes decoded:
// "file:///home/a/My%20Song.mp3" and "file://localhost/home/a/My%20Song.mp3" give
// "/home/a/My Song.mp3", and so does "file:/home/a/My%20Song.mp3". The scheme and "localhost"
// match in any letter case; a "%" without two hexadecimal digits after it stays as it is.
// Nothing for any other text, for a URL of another host and for one that decodes to a NUL.
std::optional<std::string> localPathOfFileUrl(std::string_view line);

// An absolute line (starting with "/") unchanged; a relative one joined to the directory of the
// playlist file, as M3U players read it. A playlist path without a directory leaves the line
// relative to the current directory, which is where that playlist lies; an empty line stays
// empty.
std::string resolveM3uEntry(const std::string& line, const std::string& playlistPath);

// False for a name that an M3U file cannot hold: a CR or LF would split it into two lines and
// a Ctrl-Z would end the file. Every other byte can be written.
bool isWritableM3uEntry(std::string_view entry);

// The entries of a playlist sorted into those that can be written and those that cannot,
// each group in playlist order.
struct M3uEntrySplit {
    std::vector<std::string> writable;
    std::vector<std::string> refused;
};
M3uEntrySplit splitWritableM3uEntries(const std::vector<std::string>& entries);

// Each line followed by CR LF; an empty line stays an empty line, no lines give no bytes.
// A line that isWritableM3uEntry refuses throws std::invalid_argument naming it, before
// anything is produced: callers set such entries apart first (splitWritableM3uEntries).
std::string formatM3u(const std::vector<std::string>& lines);
