/*
 * Decodes the few header bytes that tell where MPEG audio starts and how fast it plays, and turns
 * a byte count and a bit rate into a playing time. The decoders reject a malformed header by
 * returning nothing or 0; the two estimates share the same division but differ in unit, rounding
 * and upper limit.
 */
#include "core/mpeg_header.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Layer III bit rates in kbit/s by bit-rate index 1 to 14 (index 0 and 15 are not valid here).
constexpr std::array<int, 15> kMpeg1Rates = {0,   32,  40,  48,  56,  64,  80, 96,
                                             112, 128, 160, 192, 224, 256, 320};
constexpr std::array<int, 15> kMpeg2Rates = {0,  8,  16, 24,  32,  40,  48, 56,
                                             64, 80, 96, 112, 128, 144, 160};

// Sampling frequencies in whole kHz by sample-rate index 0 to 2.
constexpr std::array<int, 3> kMpeg1Kilohertz = {44, 48, 32};
constexpr std::array<int, 3> kMpeg2Kilohertz = {22, 24, 16};
constexpr std::array<int, 3> kMpeg25Kilohertz = {11, 12, 8};

// The two bits are cast straight to this type, so the order of the names must not change.
enum class MpegVersion { V25, Reserved, V2, V1 }; // in the order of the two version bits

constexpr unsigned kLayerThreeBits = 1;
constexpr unsigned char kId3v2FooterFlag = 0x10;
constexpr std::size_t kId3v2HeaderLength = 10;

} // namespace

// Reads three bytes, which the caller must have. FF FB 90 has version bits 3, layer bits 1, rate
// index 9 and frequency index 0: 128 kbit/s at 44 kHz.
std::optional<TFrameHeader> decodeFrameHeader(const unsigned char* bytes) {
    const bool synced = bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
    const auto version = static_cast<MpegVersion>((bytes[1] >> 3) & 3);
    const unsigned layer = (bytes[1] >> 1) & 3;
    const unsigned rateIndex = bytes[2] >> 4;
    const unsigned frequencyIndex = (bytes[2] >> 2) & 3;
    // These checks also keep both indexes inside the tables read below.
    if (!synced || version == MpegVersion::Reserved || layer != kLayerThreeBits || rateIndex == 0 ||
        rateIndex == 15 || frequencyIndex == 3) {
        return std::nullopt;
    }
    const bool v1 = version == MpegVersion::V1;
    const auto& kilohertz = v1                           ? kMpeg1Kilohertz
                            : version == MpegVersion::V2 ? kMpeg2Kilohertz
                                                         : kMpeg25Kilohertz;
    return TFrameHeader{(v1 ? kMpeg1Rates : kMpeg2Rates)[rateIndex], kilohertz[frequencyIndex]};
}

std::size_t id3v2TagLength(const unsigned char* bytes, std::size_t count) {
    if (count < kId3v2HeaderLength || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3' ||
        bytes[3] == 0xFF || bytes[4] == 0xFF) {
        return 0;
    }
    // Each size byte carries seven bits, highest first: 00 00 02 01 is 2 * 128 + 1 = 257, so the
    // tag takes 267 bytes without a footer.
    std::size_t bodyLength = 0;
    for (std::size_t i = 6; i < kId3v2HeaderLength; ++i) {
        if (bytes[i] & 0x80) {
            return 0; // not a syncsafe size
        }
        bodyLength = (bodyLength << 7) | bytes[i];
    }
    // The stored size leaves out the header and the footer, ten bytes each.
    const std::size_t footer = (bytes[5] & kId3v2FooterFlag) ? kId3v2HeaderLength : 0;
    return kId3v2HeaderLength + bodyLength + footer;
}

PlayingTime estimatePlayingTime(std::int64_t audioBytes, int kbitPerSecond) {
    if (audioBytes <= 0 || kbitPerSecond <= 0)
        return PlayingTime{0};
    // bytes * 8 bits * 1,000 (ms per s) * 1,000 (us per ms) / (kbit/s * 1,000): no file comes
    // near the petabyte past which the product would overflow, but a sparse one could claim it.
    constexpr std::int64_t kMicrosecondsPerByte = 8 * 1000;
    const std::int64_t bytes =
        std::min(audioBytes, std::numeric_limits<std::int64_t>::max() / kMicrosecondsPerByte);
    const std::int64_t numerator = bytes * kMicrosecondsPerByte;
    // Adding half the divisor first rounds to the nearest microsecond.
    return PlayingTime{(numerator + kbitPerSecond / 2) / kbitPerSecond};
}

// `kbitPerSecond` must not be 0, since it is the divisor.
std::uint16_t estimateSeconds(std::int64_t audioBytes, int kbitPerSecond) {
    if (audioBytes <= 0) {
        return 0;
    }
    const std::int64_t bits = audioBytes * 8;
    const std::int64_t divisor = std::int64_t{kbitPerSecond} * 1000;
    std::int64_t seconds = bits / divisor;
    // Comparing twice the remainder finds exact halves without fractions. At 128 kbit/s, 40,000
    // bytes are 2.5 s and stay 2, while 56,000 bytes are 3.5 s and become 4.
    const std::int64_t twiceRest = 2 * (bits % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && seconds % 2 == 1)) {
        ++seconds;
    }
    constexpr std::int64_t kMost = std::numeric_limits<std::uint16_t>::max();
    return static_cast<std::uint16_t>(seconds < kMost ? seconds : kMost);
}
