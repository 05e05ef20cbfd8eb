#include "core/id3v1.h"

#include "core/id3_file.h"
#include "core/mpeg_header.h"
#include "core/vbr_header.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr unsigned char kTagMarker = 0x1A;
constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kMarkedSize = kBlockSize + 1;
constexpr char kTagId[] = {'T', 'A', 'G'};

using TagBlock = std::array<unsigned char, kBlockSize>;

struct Field {
    std::size_t offset;
    std::size_t width;
};
constexpr Field kTitleField{3, kTitleCapacity};
constexpr Field kArtistField{33, kArtistCapacity};
constexpr Field kAlbumField{63, kAlbumCapacity};
constexpr Field kYearField{93, kYearCapacity};
constexpr Field kCommentField{97, kCommentCapacity};
constexpr std::size_t kGenreOffset = 127;

// Estimate for a file that starts with 0xFF where no known frame header stands.
constexpr std::uint16_t kUnknownHeaderSeconds = 121;

// How a file ends, as the tag routines see it.
struct TagEnd {
    std::int64_t size = 0;
    TagBlock block{};
    bool tagged = false;
    // Bytes the tag occupies: 129 with a 0x1A marker in front of the block, 128 without
    // (another tool's tag; the byte in front of it is audio), 0 when untagged.
    std::int64_t length = 0;
};

// Reads the last 128 bytes, and the byte in front of them, and tests for "TAG".
TagEnd readTagEnd(const Id3File& file) {
    TagEnd end;
    end.size = file.size();
    if (end.size < static_cast<std::int64_t>(kBlockSize))
        file.fail(PathAction::ReadMp3Tag, PathCause::ShorterThanTag);
    // The byte in front of the block goes to tail[0]; it stays 0 when the file has none.
    std::array<unsigned char, kMarkedSize> tail{};
    const auto count = std::min<std::int64_t>(end.size, kMarkedSize);
    file.readAt(tail.end() - count, static_cast<std::size_t>(count), end.size - count);
    std::copy_n(tail.end() - kBlockSize, kBlockSize, end.block.begin());
    end.tagged = std::memcmp(end.block.data(), kTagId, sizeof kTagId) == 0;
    if (end.tagged)
        end.length = static_cast<std::int64_t>(tail[0] == kTagMarker ? kMarkedSize : kBlockSize);
    return end;
}

std::string fieldText(const TagBlock& block, Field field) {
    return decodeTagField(std::span(block).subspan(field.offset, field.width),
                          block[field.offset + field.width]);
}

Id3v1Tag decodeTag(const TagBlock& block) {
    return {fieldText(block, kTitleField),   fieldText(block, kArtistField),
            fieldText(block, kAlbumField),   fieldText(block, kYearField),
            fieldText(block, kCommentField), block[kGenreOffset]};
}

// The text's bytes, cut to the field's width and padded with blanks; no terminating NUL.
void putText(TagBlock& block, const std::string& text, Field field) {
    unsigned char* place = block.data() + field.offset;
    const std::size_t used = std::min(text.size(), field.width);
    std::copy_n(text.begin(), used, place);
    std::fill_n(place + used, field.width - used, ' ');
}

TagBlock encodeTag(const Id3v1Tag& tag) {
    TagBlock block{};
    std::memcpy(block.data(), kTagId, sizeof kTagId);
    putText(block, tag.title, kTitleField);
    putText(block, tag.artist, kArtistField);
    putText(block, tag.album, kAlbumField);
    putText(block, tag.year, kYearField);
    putText(block, tag.comment, kCommentField);
    block[kGenreOffset] = tag.genre;
    return block;
}

// Enough of the first frame for its header and a Xing/Info or VBRI header.
constexpr std::size_t kFrameBytes = 64;
constexpr std::size_t kId3v2HeaderLength = 10;

// The first frame's leading bytes: right after an ID3v2 tag that opens the file, else at the
// start. Bytes past the end of the file read as 0.
struct FrameStart {
    std::array<unsigned char, kFrameBytes> bytes{};
    std::int64_t audioStart = 0;
};

FrameStart readFrameStart(const Id3File& file) {
    FrameStart start;
    const auto readFrom = [&](std::int64_t at) {
        const auto count = std::min<std::int64_t>(file.size() - at, kFrameBytes);
        start.bytes.fill(0);
        if (count > 0)
            file.readAt(start.bytes.data(), static_cast<std::size_t>(count), at);
        return static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    };
    const std::size_t headCount = readFrom(0);
    start.audioStart = static_cast<std::int64_t>(
        id3v2TagLength(start.bytes.data(), std::min(headCount, kId3v2HeaderLength)));
    if (start.audioStart > 0)
        readFrom(start.audioStart);
    return start;
}

// The figures of a frame that carries a VBR header: the time counted, not estimated.
Mp3Info vbrInfo(const VbrHeader& header, std::int64_t audioBytes, const TFrameHeader& frame) {
    const std::int32_t kbit = shownKbitPerSecond(header, audioBytes, frame.kbitPerSecond);
    return {kbit * 1024, static_cast<std::uint8_t>(frame.kilohertz), vbrSeconds(header),
            vbrPlayingTime(header)};
}

// readMp3Info on an open file. The tag end comes back when it was read on the way (the
// header was recognised), so that probeMp3 does not read it twice.
struct Probed {
    Mp3Info info;
    std::optional<TagEnd> end;
};

Probed probeOpenFile(const Id3File& file) {
    if (file.size() < 3)
        file.fail(PathAction::ReadMp3FrameHeader, PathCause::ShorterThanFrameHeader);
    const FrameStart start = readFrameStart(file);
    if (start.bytes[0] != 0xFF)
        return {};
    const std::optional<TFrameHeader> frame = decodeFrameHeader(start.bytes.data());
    if (!frame)
        return {{0, 0, kUnknownHeaderSeconds, std::chrono::seconds(kUnknownHeaderSeconds)},
                std::nullopt};
    const TagEnd end = readTagEnd(file);
    const std::int64_t audioBytes = end.size - start.audioStart - end.length;
    const auto frequency = static_cast<std::uint8_t>(frame->kilohertz);
    if (const std::optional<VbrHeader> vbr = readVbrHeader(start.bytes))
        return {vbrInfo(*vbr, audioBytes, *frame), end};
    return {{frame->kbitPerSecond * 1024, frequency,
             estimateSeconds(audioBytes, frame->kbitPerSecond),
             estimatePlayingTime(audioBytes, frame->kbitPerSecond)},
            end};
}

// A file to probe or to write must open: unlike readTag, these have no answer for a missing
// file.
void requireOpened(const Id3File& file) {
    if (!file.opened())
        file.failOpen();
}

} // namespace

std::string decodeTagField(std::span<const unsigned char> field, unsigned char next) {
    const auto nul = std::find(field.begin(), field.end(), 0);
    const std::span<const unsigned char> text(field.begin(), nul);
    if (text.empty())
        return {};
    // What follows the text's last byte: the NUL that ended it, or the byte after the field.
    const unsigned char afterText = nul != field.end() ? 0 : next;
    std::string result(1, static_cast<char>(text[0]));
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char after = i + 1 < text.size() ? text[i + 1] : afterText;
        if (text[i] != ' ' || after != ' ')
            result += static_cast<char>(text[i]);
    }
    if (result.back() == ' ')
        result.pop_back();
    return result;
}

std::optional<Id3v1Tag> readTag(const std::string& path) {
    const Id3File file(path, Id3File::Access::Read);
    if (!file.opened())
        return std::nullopt;
    const TagEnd end = readTagEnd(file);
    return end.tagged ? std::optional(decodeTag(end.block)) : std::nullopt;
}

void writeTag(const std::string& path, const Id3v1Tag& tag) {
    const Id3File file(path, Id3File::Access::ReadWrite);
    requireOpened(file);
    const TagEnd end = readTagEnd(file);
    const TagBlock block = encodeTag(tag);
    if (end.length == static_cast<std::int64_t>(kBlockSize)) {
        // An unmarked tag is rewritten in place: the byte in front of it is audio.
        file.writeAt(block.data(), block.size(), end.size - end.length);
        return;
    }
    // Marker and block in one write: over a marked tag, or appended to an untagged file.
    std::array<unsigned char, kMarkedSize> marked{};
    marked[0] = kTagMarker;
    std::copy(block.begin(), block.end(), marked.begin() + 1);
    try {
        file.writeAt(marked.data(), marked.size(), end.size - end.length);
    } catch (const FileError&) {
        // A write that stopped part way (a full disk, a size limit) leaves no half block
        // behind an untagged file.
        if (!end.tagged)
            file.restoreSize();
        throw;
    }
}

void wipeTag(const std::string& path) {
    const Id3File file(path, Id3File::Access::ReadWrite);
    if (!file.opened()) {
        if (readTag(path))
            file.failOpen(); // it has a tag but cannot be changed
        return;
    }
    const TagEnd end = readTagEnd(file);
    if (end.tagged)
        file.truncate(end.size - end.length);
}

Mp3Info readMp3Info(const std::string& path) {
    const Id3File file(path, Id3File::Access::Read);
    requireOpened(file);
    return probeOpenFile(file).info;
}

Mp3Probe probeMp3(const std::string& path) {
    const Id3File file(path, Id3File::Access::Read);
    requireOpened(file);
    const Probed probed = probeOpenFile(file);
    const TagEnd end = probed.end ? *probed.end : readTagEnd(file);
    return {probed.info, end.tagged ? std::optional(decodeTag(end.block)) : std::nullopt};
}
