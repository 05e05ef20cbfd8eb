#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/playing_time.h"

// The Xing/Info or VBRI header that encoders put into the first MPEG audio frame of a file, in
// place of audio, to say how many frames the whole stream holds. With it the playing time of a
// variable bit-rate file is known without reading its frames; lame writes an "Info" header of
// the same shape into constant bit-rate files.
struct VbrHeader {
    std::uint32_t frames = 0;          // audio frames in the stream, never 0
    std::uint32_t samplesPerFrame = 0; // 1152 for MPEG-1 Layer III, 576 for MPEG-2 and 2.5
    std::uint32_t sampleRate = 0;      // in Hz, from the frame header
    bool constantBitRate = false;      // "Info": lame's mark of a constant bit-rate stream

    friend bool operator==(const VbrHeader&, const VbrHeader&) = default;
};

// Reads the header from the first frame's bytes, which start with its 4-byte frame header.
// "Xing" or "Info" stands right after the side information (and after the CRC when the frame
// has one) and counts when its flags say a frame count follows; "VBRI" stands 32 bytes after
// the frame header. Nothing for a frame that is not Layer III, that carries no such header,
// whose header gives no frame count or zero frames, or that `frame` does not hold whole.
std::optional<VbrHeader> readVbrHeader(std::span<const unsigned char> frame);

// frames x samples per frame / sample rate in whole seconds, rounded to the nearest (exact
// halves to the even neighbour), at most 65,535.
std::uint16_t vbrSeconds(const VbrHeader& header);

// The same playing time to the nearest microsecond, without a cap.
PlayingTime vbrPlayingTime(const VbrHeader& header);

// The average bit rate of `audioBytes` over the stream's playing time, in whole kbit/s
// (rounded to the nearest); 0 for no bytes, at most the largest std::int32_t.
std::int32_t averageKbitPerSecond(const VbrHeader& header, std::int64_t audioBytes);

// The bit rate the stream is shown with, in whole kbit/s. A constant bit-rate stream shows
// `frameKbit`, its frame header's rate: the header's frame count leaves out the frame that
// carries it, so an average would come out a little high (193 for 192). Any other stream shows
// the average of `audioBytes` over its playing time, unless that lies outside the Layer III
// bit rates of its MPEG version (a file whose size disagrees with the header's frame count,
// such as a cut or padded copy): then the frame header's rate stands.
std::int32_t shownKbitPerSecond(const VbrHeader& header, std::int64_t audioBytes, int frameKbit);
