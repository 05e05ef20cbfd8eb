#include "core/vbr_header.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t kFrameHeaderLength = 4;
constexpr std::size_t kCrcLength = 2;
constexpr std::size_t kVbriOffset = kFrameHeaderLength + 32;
constexpr std::size_t kVbriFramesOffset = 14; // after "VBRI", version, delay, quality, bytes
constexpr std::uint32_t kXingFramesFlag = 1;
constexpr std::uint32_t kMpeg1SamplesPerFrame = 1152;

// What the frame header tells that the VBR header's place and meaning depend on.
struct FrameLayout {
    std::uint32_t sampleRate;
    std::uint32_t samplesPerFrame;
    std::size_t sideInfoLength;
    bool crc;
};

std::optional<FrameLayout> layoutOf(std::span<const unsigned char> frame) {
    if (frame.size() < kFrameHeaderLength || frame[0] != 0xFF || (frame[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const unsigned version = (frame[1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const unsigned layer = (frame[1] >> 1) & 3;   // 1: Layer III
    const unsigned rateIndex = (frame[2] >> 2) & 3;
    if (version == 1 || layer != 1 || rateIndex == 3)
        return std::nullopt;
    static constexpr std::array<std::uint32_t, 3> kMpeg1Rates = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const std::uint32_t divisor = mpeg1 ? 1 : version == 2 ? 2 : 4;
    const bool mono = (frame[3] >> 6) == 3;
    return FrameLayout{kMpeg1Rates[rateIndex] / divisor, mpeg1 ? kMpeg1SamplesPerFrame : 576u,
                       mpeg1 ? (mono ? 17u : 32u) : (mono ? 9u : 17u), (frame[1] & 1) == 0};
}

std::uint32_t bigEndian32(std::span<const unsigned char> bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

bool holdsTextAt(std::span<const unsigned char> frame, std::size_t at, std::string_view text) {
    return at + text.size() <= frame.size() &&
           std::equal(text.begin(), text.end(), frame.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, unsigned char b) { return static_cast<unsigned char>(c) == b; });
}

// A header's frame count, and whether it is lame's "Info" of a constant bit-rate stream.
struct FrameCount {
    std::uint32_t frames;
    bool info;
};

// The frame count of a Xing or Info header at `at`, or nothing.
std::optional<FrameCount> xingFrames(std::span<const unsigned char> frame, std::size_t at) {
    const bool info = holdsTextAt(frame, at, "Info");
    if (!info && !holdsTextAt(frame, at, "Xing"))
        return std::nullopt;
    if (at + 12 > frame.size() || (bigEndian32(frame.subspan(at + 4)) & kXingFramesFlag) == 0)
        return std::nullopt;
    return FrameCount{bigEndian32(frame.subspan(at + 8)), info};
}

std::optional<FrameCount> vbriFrames(std::span<const unsigned char> frame) {
    if (!holdsTextAt(frame, kVbriOffset, "VBRI") ||
        kVbriOffset + kVbriFramesOffset + 4 > frame.size())
        return std::nullopt;
    return FrameCount{bigEndian32(frame.subspan(kVbriOffset + kVbriFramesOffset)), false};
}

// numerator / denominator rounded to the nearest whole number, exact halves to the even one.
std::int64_t roundedQuotient(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    const std::int64_t twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1))
        ++quotient;
    return quotient;
}

std::int64_t samplesOf(const VbrHeader& header) {
    return std::int64_t{header.frames} * header.samplesPerFrame;
}

} // namespace

std::optional<VbrHeader> readVbrHeader(std::span<const unsigned char> frame) {
    const std::optional<FrameLayout> layout = layoutOf(frame);
    if (!layout)
        return std::nullopt;
    const std::size_t xingAt = kFrameHeaderLength + layout->sideInfoLength;
    std::optional<FrameCount> count = xingFrames(frame, xingAt);
    if (!count && layout->crc)
        count = xingFrames(frame, xingAt + kCrcLength);
    if (!count)
        count = vbriFrames(frame);
    if (!count || count->frames == 0)
        return std::nullopt;
    return VbrHeader{count->frames, layout->samplesPerFrame, layout->sampleRate, count->info};
}

std::uint16_t vbrSeconds(const VbrHeader& header) {
    constexpr std::int64_t kMost = std::numeric_limits<std::uint16_t>::max();
    return static_cast<std::uint16_t>(
        std::min(roundedQuotient(samplesOf(header), header.sampleRate), kMost));
}

PlayingTime vbrPlayingTime(const VbrHeader& header) {
    // At most 2^32 frames of 1152 samples, times a million: below the 64-bit limit.
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    return PlayingTime{
        roundedQuotient(samplesOf(header) * kMicrosecondsPerSecond, header.sampleRate)};
}

std::int32_t averageKbitPerSecond(const VbrHeader& header, std::int64_t audioBytes) {
    if (audioBytes <= 0)
        return 0;
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // bits / (samples / rate) / 1000, in integers: exact for any file below a few terabytes.
    // Beyond that the product would overflow, and the average is past any bit rate anyway.
    const std::int64_t bitsPerByteAndSecond = std::int64_t{8} * header.sampleRate;
    if (audioBytes > std::numeric_limits<std::int64_t>::max() / bitsPerByteAndSecond)
        return kMost;
    const std::int64_t kbit =
        roundedQuotient(audioBytes * bitsPerByteAndSecond, samplesOf(header) * 1000);
    return static_cast<std::int32_t>(std::min(kbit, kMost));
}

std::int32_t shownKbitPerSecond(const VbrHeader& header, std::int64_t audioBytes, int frameKbit) {
    if (header.constantBitRate)
        return frameKbit;
    // The Layer III bit rates: 32 to 320 kbit/s in MPEG-1 (1152 samples a frame), 8 to 160 in
    // MPEG-2 and 2.5. No average of such frames lies outside the range of its version.
    const bool mpeg1 = header.samplesPerFrame == kMpeg1SamplesPerFrame;
    const std::int32_t least = mpeg1 ? 32 : 8;
    const std::int32_t most = mpeg1 ? 320 : 160;
    const std::int32_t average = averageKbitPerSecond(header, audioBytes);
    return average >= least && average <= most ? average : frameKbit;
}
