#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/file_error.h"
#include "core/playing_time.h"

// The ID3v1 tag at the end of an MP3 file, and the playing time that the start of the file
// tells. Every function opens the file by name (never creating it), works on that one open
// file and returns what it found; nothing is kept from one call to the next.
//
// The tag is the file's last 128 bytes when they begin with "TAG" (compared byte for byte):
//   offset 0 "TAG", 3 title (30), 33 artist (30), 63 album (30), 93 year (4), 97 comment (30),
//   127 genre (one byte, a bare number).
// When this program writes a tag, a marker byte 0x1A stands in front of the block, so the
// file ends in 129 bytes. A tag with the marker is removed or skipped as 129 bytes; one that
// another tool wrote without it as 128, since the byte in front of it is audio.

// Capacities of the tag's texts in bytes (one byte a character in Latin-1); longer texts are
// cut to them when written.
inline constexpr std::size_t kTitleCapacity = 30;
inline constexpr std::size_t kArtistCapacity = 30;
inline constexpr std::size_t kAlbumCapacity = 30;
inline constexpr std::size_t kYearCapacity = 4;
inline constexpr std::size_t kCommentCapacity = 30;

// The texts are bytes as the file holds them: Latin-1 by the format, UTF-8 from some taggers
// (decodeId3v1Text in text_codec.h tells them apart); nothing here decodes them.
struct Id3v1Tag {
    std::string title, artist, album, year, comment;
    std::uint8_t genre = 0;

    friend bool operator==(const Id3v1Tag&, const Id3v1Tag&) = default;
};

struct Mp3Info {
    // kbit/s times 1024 (128 kbit/s is 131,072); for a file with a VBR header the average over
    // the whole stream, in whole kbit/s (see shownKbitPerSecond). 0 when the frame header was
    // not recognised.
    std::int32_t bitrate = 0;
    std::uint8_t frequency = 0; // sampling frequency in whole kHz, rounded down (22050 Hz: 22)
    std::uint16_t duration = 0; // playing time in whole seconds, at most 65,535
    // The same playing time to the microsecond and without the cap: what a playlist's total
    // adds up, rounding only the sum.
    PlayingTime playingTime{0};

    friend bool operator==(const Mp3Info&, const Mp3Info&) = default;
};

// What one look at a file tells: its playing time and its tag.
struct Mp3Probe {
    Mp3Info info;
    std::optional<Id3v1Tag> tag;

    friend bool operator==(const Mp3Probe&, const Mp3Probe&) = default;
};

// The file's tag; nothing when it has none or cannot be opened (no error for a missing file).
// A file shorter than 128 bytes, or a failing read, raises FileError.
std::optional<Id3v1Tag> readTag(const std::string& path);

// Writes `tag` as the file's tag: over an existing tag (its marker included, when it has one)
// or appended with a marker, so an untagged file grows by 129 bytes. Texts are padded with
// blanks to their capacity (no NUL) and cut to it; the year takes exactly four places, a
// shorter one completed with blanks. Every failure raises FileError with the system's cause:
// a file that cannot be opened for writing (missing, read-only), one shorter than 128 bytes,
// a failing write. A failed append is cut off again, so that the file keeps its old size.
void writeTag(const std::string& path, const Id3v1Tag& tag);

// Cuts the tag off the end of the file; a file without a tag (or a missing one) is not
// touched. A tagged file that cannot be opened for writing raises FileError.
void wipeTag(const std::string& path);

// The playing time from the file's first MPEG audio frame header, read right after an ID3v2
// tag when the file opens with one:
// - a valid Layer III header whose frame carries a Xing/Info or VBRI header with a frame
//   count: the duration from that count (see vbr_header.h) and the average bit rate of the
//   audio bytes (the file without its ID3v2 and ID3v1 tags) over it, or the frame header's
//   bit rate for lame's "Info" header of a constant bit-rate stream and for an average
//   outside the bit rates MPEG has;
// - any other valid Layer III header: its bit rate and frequency, and the audio bytes divided
//   by that bit rate, rounded to the nearest second (exact halves to the even one);
// - 0xFF where the header should be, but no valid header: duration 121, bit rate and
//   frequency 0;
// - anything else: 0, 0, 0.
// A file that cannot be opened or holds fewer than 3 bytes raises FileError, and so does a
// recognised header in a file shorter than 128 bytes (the tag test needs them).
Mp3Info readMp3Info(const std::string& path);

// readMp3Info and readTag with one open, for callers that probe many files: the same results
// and the same errors as the two calls in that order.
Mp3Probe probeMp3(const std::string& path);

// One raw text field of a tag block as text. `next` is the byte that follows the field in the
// block (the first byte of the next field, or the genre after the comment). The rule:
// the text ends at the first NUL; its first byte is always kept; every later blank is dropped
// when the byte after it (the next text byte, the NUL that ended the text, or `next` when the
// text fills the field) is also a blank; a single blank left at the end is removed. So inner
// runs of blanks shrink to one, a leading run of two or more becomes two, trailing blanks go,
// and a field of blanks only reads as "" before a blank and as " " before anything else.
std::string decodeTagField(std::span<const unsigned char> field, unsigned char next);
