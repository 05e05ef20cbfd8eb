#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/file_error.h"

// The ID3v1 tag at the end of an MP3 file and the playing-time estimate from the file's first
// frame header. One decoded tag and one probe result exist for the whole program; every call
// overwrites them and each caller reads them right after its own call.

// Capacities of the tag's texts; longer texts are cut to them when written.
constexpr std::size_t HeaderCapacity = 3;
constexpr std::size_t TitleCapacity = 30;
constexpr std::size_t ArtistCapacity = 30;
constexpr std::size_t AlbumCapacity = 30;
constexpr std::size_t YearCapacity = 4;
constexpr std::size_t CommentCapacity = 30;

struct TTagRecord {
    std::string Header, Title, Artist, Album, Year, Comment;
    std::uint8_t Genre = 0;
};

struct TMp3Info {
    std::int32_t Bitrate = 0;   // kbit/s times 1024; 0 when the header was not recognised
    std::uint8_t Frequency = 0; // sampling frequency in whole kHz; 0 when not recognised
    std::uint16_t Duration = 0; // estimated playing time in seconds, at most 65,535
};

extern TTagRecord TagRecord;                    // the one decoded tag
extern TMp3Info Mp3Info;                        // the last header probe
extern std::array<unsigned char, 128> TagBlock; // raw block of the last read / write

// True when the file's last 128 bytes begin with "TAG"; TagRecord then holds the tag. A file
// that cannot be opened gives false; a file shorter than 128 bytes raises FileError.
bool ReadTag(const std::string& fileName);

// Writes TagRecord as the file's tag: over an existing tag (and its 0x1A marker, if it has one)
// or appended with a marker. A file that cannot be opened for writing is left alone silently.
void WriteTag(const std::string& fileName);

// Cuts the tag off the end of the file (129 bytes with a marker, 128 without); a file without
// a tag is not touched.
void WipeTag(const std::string& fileName);

// Zeroes bytes 0 to 126 of TagBlock; the genre byte and TagRecord stay as they are.
void ClearTag();

// One raw text field as text: ends at the first NUL, shrinks inner runs of spaces to one,
// keeps up to two leading spaces and drops trailing ones. Looks at field[width], the byte after
// the field, when the field holds no NUL.
std::string TagField(const unsigned char* field, int width);

// Estimates the file's playing time from its first MPEG audio frame header (read right after an
// ID3v2 tag when the file opens with one) and its size, into Mp3Info:
// - a valid Layer III header: its bit rate and frequency, and the audio bytes (the file without
//   the ID3v2 tag and the ID3v1 tag) divided by the bit rate; TagRecord is refreshed on the way;
// - 0xFF where the header should be, but no valid header: Duration 121, Bitrate and Frequency 0;
// - anything else: 0, 0, 0.
// In the last two cases TagRecord is not touched. A file that cannot be opened or holds fewer
// than 3 bytes raises FileError and leaves Mp3Info as it was; a failure after the header was
// recognised (a file shorter than 128 bytes) leaves the new Bitrate and Frequency and the old
// Duration.
void ReadMp3Info(const std::string& fileName);

// ReadMp3Info followed by ReadTag on the same file, with one open: the same results and the
// same errors as the two calls in that order, for the callers that probe many files.
bool ReadMp3InfoAndTag(const std::string& fileName);
