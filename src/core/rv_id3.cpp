#include "core/rv_id3.h"

#include "core/id3_file.h"
#include "core/mpeg_header.h"

#include <algorithm>
#include <cstring>
#include <optional>

TTagRecord TagRecord;
TMp3Info Mp3Info;
std::array<unsigned char, 128> TagBlock{};

namespace {

constexpr unsigned char TagMarker = 0x1A;
constexpr std::int64_t BlockSize = 128;
constexpr std::int64_t MarkedSize = BlockSize + 1;
constexpr char TagId[] = "TAG";

struct TField {
    std::size_t Offset;
    std::size_t Width;
};
constexpr TField HeaderField{0, HeaderCapacity};
constexpr TField TitleField{3, TitleCapacity};
constexpr TField ArtistField{33, ArtistCapacity};
constexpr TField AlbumField{63, AlbumCapacity};
constexpr TField YearField{93, YearCapacity};
constexpr TField CommentField{97, CommentCapacity};
constexpr std::size_t GenreOffset = 127;

// Estimate for a file that starts with 0xFF where no known frame header stands.
constexpr std::uint16_t UnknownHeaderSeconds = 121;

// How a file ends, as the tag routines see it.
struct TTagEnd {
    std::int64_t Size;
    bool Tagged;
    // Bytes the tag occupies: 129 when a 0x1A marker stands in front of the block, 128 when
    // not (a tag written by another tool; its last byte before the block is audio), 0 untagged.
    std::int64_t TagLength;
};

// Reads the last 128 bytes into TagBlock, and the byte in front of them, and tests for "TAG".
TTagEnd LoadTagEnd(const Id3File& file) {
    const std::int64_t size = file.Size();
    if (size < BlockSize) {
        file.Fail("Cannot read the tag of", "the file is shorter than 128 bytes");
    }
    // The byte in front of the block goes to tail[0]; it stays 0 when the file has none.
    std::array<unsigned char, MarkedSize> tail{};
    const std::int64_t count = std::min(size, MarkedSize);
    file.ReadAt(tail.end() - count, static_cast<std::size_t>(count), size - count);
    std::copy_n(tail.end() - BlockSize, BlockSize, TagBlock.begin());
    const bool tagged = std::memcmp(TagBlock.data(), TagId, 3) == 0;
    const bool marked = tail[0] == TagMarker;
    return {size, tagged, tagged ? (marked ? MarkedSize : BlockSize) : 0};
}

std::string FieldText(TField field) {
    return TagField(TagBlock.data() + field.Offset, static_cast<int>(field.Width));
}

TTagRecord DecodeTagBlock() {
    TTagRecord tag;
    tag.Header = FieldText(HeaderField);
    tag.Title = FieldText(TitleField);
    tag.Artist = FieldText(ArtistField);
    tag.Album = FieldText(AlbumField);
    tag.Year = FieldText(YearField);
    tag.Comment = FieldText(CommentField);
    tag.Genre = TagBlock[GenreOffset];
    return tag;
}

// ReadTag on an open file: TagRecord changes only once the whole block was read and matched.
TTagEnd ReadTagFrom(const Id3File& file) {
    ClearTag();
    const TTagEnd end = LoadTagEnd(file);
    if (end.Tagged) {
        TagRecord = DecodeTagBlock();
    }
    return end;
}

// The text's bytes, cut to the field's width and padded with spaces; no terminating NUL.
void PutText(const std::string& text, TField field) {
    unsigned char* place = TagBlock.data() + field.Offset;
    const std::size_t used = std::min(text.size(), field.Width);
    std::memcpy(place, text.data(), used);
    std::memset(place + used, ' ', field.Width - used);
}

void AssembleTagBlock() {
    std::memcpy(TagBlock.data(), TagId, 3);
    PutText(TagRecord.Title, TitleField);
    PutText(TagRecord.Artist, ArtistField);
    PutText(TagRecord.Album, AlbumField);
    PutText(TagRecord.Year, YearField);
    PutText(TagRecord.Comment, CommentField);
    TagBlock[GenreOffset] = TagRecord.Genre;
}

// Where the first frame header should stand: right after an ID3v2 tag that opens the file,
// else at the start. Header bytes past the end of the file read as 0.
struct TFrameStart {
    std::array<unsigned char, 3> Header;
    std::int64_t AudioStart;
};

TFrameStart FindFrameStart(const Id3File& file, std::int64_t size) {
    std::array<unsigned char, 10> head{};
    const auto headCount = static_cast<std::size_t>(std::min<std::int64_t>(size, head.size()));
    file.ReadAt(head.data(), headCount, 0);
    TFrameStart start{{}, static_cast<std::int64_t>(Id3v2TagLength(head.data(), headCount))};
    if (start.AudioStart == 0) {
        std::copy_n(head.begin(), start.Header.size(), start.Header.begin());
    } else if (start.AudioStart < size) {
        const auto count = std::min<std::int64_t>(size - start.AudioStart, start.Header.size());
        file.ReadAt(start.Header.data(), static_cast<std::size_t>(count), start.AudioStart);
    }
    return start;
}

} // namespace

void ClearTag() {
    std::fill(TagBlock.begin(), TagBlock.begin() + GenreOffset, 0);
}

std::string TagField(const unsigned char* field, int width) {
    const auto span = static_cast<std::size_t>(std::max(width, 0));
    const auto* end = static_cast<const unsigned char*>(std::memchr(field, 0, span));
    const std::size_t length = end ? static_cast<std::size_t>(end - field) : span;
    if (length == 0) {
        return {};
    }
    std::string text(1, static_cast<char>(field[0]));
    // field[i + 1] is the next text byte, the NUL that ends the text, or the byte after the field.
    for (std::size_t i = 1; i < length; ++i) {
        if (field[i] != ' ' || field[i + 1] != ' ') {
            text += static_cast<char>(field[i]);
        }
    }
    if (text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

bool ReadTag(const std::string& fileName) {
    const Id3File file(fileName, Id3File::Access::Read);
    if (!file.Opened()) {
        ClearTag();
        return false;
    }
    return ReadTagFrom(file).Tagged;
}

void WriteTag(const std::string& fileName) {
    const Id3File file(fileName, Id3File::Access::ReadWrite);
    if (!file.Opened()) {
        return;
    }
    ClearTag();
    const TTagEnd end = LoadTagEnd(file);
    AssembleTagBlock();
    if (end.TagLength == BlockSize) {
        // An unmarked tag is rewritten in place: the byte in front of it is audio.
        file.WriteAt(TagBlock.data(), TagBlock.size(), end.Size - BlockSize);
        return;
    }
    // Marker and block in one write: over a marked tag, or appended to an untagged file.
    std::array<unsigned char, MarkedSize> marked{};
    marked[0] = TagMarker;
    std::copy(TagBlock.begin(), TagBlock.end(), marked.begin() + 1);
    file.WriteAt(marked.data(), marked.size(), end.Size - end.TagLength);
}

void WipeTag(const std::string& fileName) {
    const Id3File file(fileName, Id3File::Access::ReadWrite);
    if (!file.Opened()) {
        if (ReadTag(fileName)) {
            file.FailOpen(); // it has a tag but cannot be changed
        }
        return;
    }
    const TTagEnd end = ReadTagFrom(file);
    if (end.Tagged) {
        file.Truncate(end.Size - end.TagLength);
    }
}

namespace {

// The steps of ReadMp3Info on an open file; returns how the file ends when the header was
// recognised (the tag was read on the way), nothing otherwise.
std::optional<TTagEnd> ProbeMp3(const Id3File& file) {
    const std::int64_t size = file.Size();
    if (size < 3) {
        file.Fail("Cannot read the frame header of", "the file is shorter than 3 bytes");
    }
    const TFrameStart start = FindFrameStart(file, size);
    if (start.Header[0] != 0xFF) {
        Mp3Info = TMp3Info{};
        return std::nullopt;
    }
    const auto frame = DecodeFrameHeader(start.Header.data());
    if (!frame) {
        Mp3Info = TMp3Info{0, 0, UnknownHeaderSeconds};
        return std::nullopt;
    }
    Mp3Info.Bitrate = frame->KbitPerSecond * 1024;
    Mp3Info.Frequency = static_cast<std::uint8_t>(frame->Kilohertz);
    const TTagEnd end = ReadTagFrom(file);
    Mp3Info.Duration =
        EstimateSeconds(size - start.AudioStart - end.TagLength, frame->KbitPerSecond);
    return end;
}

// A file to probe must open: unlike ReadTag, the probe has no answer for a missing file.
void RequireOpened(const Id3File& file) {
    if (!file.Opened()) {
        file.FailOpen();
    }
}

} // namespace

void ReadMp3Info(const std::string& fileName) {
    const Id3File file(fileName, Id3File::Access::Read);
    RequireOpened(file);
    ProbeMp3(file);
}

bool ReadMp3InfoAndTag(const std::string& fileName) {
    const Id3File file(fileName, Id3File::Access::Read);
    RequireOpened(file);
    std::optional<TTagEnd> end = ProbeMp3(file);
    if (!end) {
        end = ReadTagFrom(file);
    }
    return end->Tagged;
}
