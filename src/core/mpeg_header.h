#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/playing_time.h"

// What the first MPEG audio frame header of a file tells about its stream.
struct TFrameHeader {
    int kbitPerSecond = 0; // true bit rate in kbit/s
    int kilohertz = 0;     // sampling frequency in whole kHz, rounded down (22050 Hz -> 22)
};

// Decodes a Layer III frame header of MPEG version 1, 2 or 2.5 from its first three bytes.
// Free-format and invalid bit rates, the reserved sampling rate, the reserved version and every
// other layer give no result. The CRC, padding, private, mode and emphasis bits are ignored.
std::optional<TFrameHeader> decodeFrameHeader(const unsigned char* bytes);

// Length of the ID3v2 tag that opens a file (header, body and, when flagged, the footer), given
// the file's first bytes; 0 when these bytes do not begin with a well-formed ID3v2 header.
std::size_t id3v2TagLength(const unsigned char* bytes, std::size_t count);

// Playing time in whole seconds of `audioBytes` at a constant bit rate: bits / (kbit/s * 1000),
// rounded to the nearest whole number with exact halves going to the even neighbour, and
// capped at 65,535. Computed exactly in integers.
std::uint16_t estimateSeconds(std::int64_t audioBytes, int kbitPerSecond);

// The same playing time to the nearest microsecond and without a cap (bits * 1000 /
// kbit/s microseconds); 0 for no bytes.
PlayingTime estimatePlayingTime(std::int64_t audioBytes, int kbitPerSecond);
