/*
 * Checks the reading, writing and removal of the 128-byte tag at the end of an MP3 file, and the
 * probe that derives bit rate, frequency and duration from the first frame header. A typical test
 * builds file bytes from Audio, Marker, Block and Id3v2, stores them with Put, calls the function
 * under test, and compares the file through Get or the globals TagRecord, TagBlock and Mp3Info.
 * Those globals carry results from one call to the next, so init() resets the two records before
 * each row. Many tests preset a record to see whether a call overwrote it.
 */
#include "core/rv_id3.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The `true` argument makes leftJustified cut as well as fill, so 35 bytes at width 30 come out as
// 30 and the fields behind them keep their offsets.
QByteArray Padded(const QByteArray& bytes, int width, char fill = ' ') {
    return bytes.leftJustified(width, fill, true);
}

// A raw 128-byte tag block; the text fields are padded with spaces as given.
QByteArray Block(const QByteArray& title, const QByteArray& artist = "",
                 const QByteArray& album = "", const QByteArray& year = "2001",
                 const QByteArray& comment = "", char genre = 0, const QByteArray& id = "TAG") {
    // The parts add up to 3 + 30 + 30 + 30 + 4 + 30 + 1 = 128 bytes, so the title starts at offset
    // 3, the artist at 33, the album at 63, the year at 93, the comment at 97 and the genre is
    // byte 127. `id` is not padded and must be three bytes long for this to hold.
    return id + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) + Padded(year, 4) +
           Padded(comment, 30) + QByteArray(1, genre);
}

// Audio-like filler that never holds the marker 0x1A or the letters of "TAG".
QByteArray Audio(qsizetype size, const QByteArray& header = "\xFF\xFB\x90") {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        // Six low bits under a set top bit keep the filler between 0x80 and 0xBF: i = 9 gives 63
        // and so 0xBF, i = 10 gives 70 & 0x3F = 6 and so 0x86. The filler therefore holds no 0xFF
        // that could pass for the start of a frame header.
        bytes[i] = static_cast<char>(0x80 | ((i * 7) & 0x3F));
    }
    // The header overwrites the first bytes instead of being inserted, so the result stays `size`
    // bytes long; a size below the header's length cuts the header.
    bytes.replace(0, std::min<qsizetype>(header.size(), size), header.left(size));
    return bytes;
}

// One such byte may stand between the audio and the block, so a marked tag takes 129 bytes and an
// unmarked one 128.
const QByteArray Marker("\x1A", 1);

// An ID3v2.3 tag of `bodySize` bytes (a syncsafe size), with a footer when asked.
QByteArray Id3v2(int bodySize, bool footer) {
    // The explicit length keeps the final zero byte, at which the literal would otherwise end.
    QByteArray tag("ID3\x03\x00", 5);
    tag += char(footer ? 0x10 : 0x00);
    // Four bytes of seven bits each, highest first: 300 is 2 * 128 + 44 and becomes 00 00 02 2C.
    // The whole tag is then 10 + 300 bytes long, and a footer adds 10 more.
    for (int shift = 21; shift >= 0; shift -= 7) {
        tag += char((bodySize >> shift) & 0x7F);
    }
    tag += QByteArray(bodySize, '\0');
    if (footer) {
        // The footer repeats the four size bytes, which stand at offset 6 of the header.
        tag += QByteArray("3DI\x03\x00\x10", 6) + tag.mid(6, 4);
    }
    return tag;
}

// Passing the size along keeps zero bytes inside the text.
std::string Std(const QByteArray& bytes) {
    return std::string(bytes.constData(), bytes.size());
}

} // namespace

// The tests share one temporary directory, which is deleted with this object. Rows reuse the name
// song.mp3, so a row that needs the file has to Put its own content first.
class TestRvId3 : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    std::string Path(const QString& name = "song.mp3") const {
        return QFile::encodeName(Dir.filePath(name)).toStdString();
    }
    void Put(const QByteArray& bytes, const QString& name = "song.mp3") const {
        QFile file(Dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened gives an empty array, just as an empty file does.
    QByteArray Get(const QString& name = "song.mp3") const {
        QFile file(Dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    // Runs before each test function and each data row, so no row sees the tag or probe result of
    // the one before. TagBlock is not reset here; a test that looks at it fills it first or
    // compares it after a call that does.
    void init() {
        QVERIFY(Dir.isValid());
        TagRecord = TTagRecord{};
        Mp3Info = TMp3Info{};
    }

    void initTestCase();
    void tagIdIsCaseSensitive_data();
    void tagIdIsCaseSensitive();
    void tagField_data();
    void tagField();
    void readTagDecodesEveryField();
    void spaceRuleLooksAcrossFields_data();
    void spaceRuleLooksAcrossFields();
    void clearTagKeepsGenreAndRecord();
    void writeTag_data();
    void writeTag();
    void writeTagYearPlaces_data();
    void writeTagYearPlaces();
    void roundTripLosesSpaceRuns();
    void wipeTag_data();
    void wipeTag();
    void missingFilesAreSilent();
    void shortFilesRaise();
    void readOnlyFileIsLeftAlone();
    void headerRule_data();
    void headerRule();
    void rounding_data();
    void rounding();
    void failureAfterHeaderKeepsOldDuration();
    void combinedProbeMatchesTheTwoCalls_data();
    void combinedProbeMatchesTheTwoCalls();
    void hugeSparseFile_data();
    void hugeSparseFile();
};

// QtTest calls this once, ahead of the first init(), so the checks see the values the globals
// start with and not those of a reset.
void TestRvId3::initTestCase() {
    // Before any call the records are empty and zero.
    QVERIFY(TagRecord.Header.empty() && TagRecord.Title.empty() && TagRecord.Artist.empty() &&
            TagRecord.Album.empty() && TagRecord.Year.empty() && TagRecord.Comment.empty());
    QCOMPARE(TagRecord.Genre, 0);
    QCOMPARE(Mp3Info.Bitrate, 0);
    QCOMPARE(Mp3Info.Frequency, 0);
    QCOMPARE(Mp3Info.Duration, 0);
    QVERIFY(TagBlock == (std::array<unsigned char, 128>{}));
}

void TestRvId3::tagIdIsCaseSensitive_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("tagged");
    QTest::newRow("TAG") << QByteArray("TAG") << true;
    QTest::newRow("tag") << QByteArray("tag") << false;
    QTest::newRow("Tag") << QByteArray("Tag") << false;
    QTest::newRow("TAg") << QByteArray("TAg") << false;
    QTest::newRow("TAX") << QByteArray("TAX") << false;
}

void TestRvId3::tagIdIsCaseSensitive() {
    QFETCH(QByteArray, id);
    QFETCH(bool, tagged);
    Put(Audio(500) + Marker + Block("In the file", "", "", "2001", "", 0, id));
    // A block with another id is no tag and must leave the record alone, which a preset title
    // makes visible.
    TagRecord.Title = "Before";
    QCOMPARE(ReadTag(Path()), tagged);
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), tagged ? "In the file" : "Before");
}

// The rows pin how a fixed-width field becomes text: a zero byte ends it, trailing spaces go, an
// inner run of spaces shrinks to one, and a leading run of three shrinks to two. The byte behind
// the field matters when the field is all spaces: a space there gives empty text, while a letter
// or a zero byte gives a single space.
void TestRvId3::tagField_data() {
    // The field's bytes and the byte that follows the field.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<char>("next");
    QTest::addColumn<QByteArray>("text");
    const QByteArray spaces30(30, ' ');
    QTest::newRow("trailing spaces") << Padded("Hello", 30) << 'X' << QByteArray("Hello");
    QTest::newRow("trailing NULs") << Padded("Hello", 30, '\0') << ' ' << QByteArray("Hello");
    QTest::newRow("inner run") << Padded("Hello   World", 30) << ' ' << QByteArray("Hello World");
    QTest::newRow("one leading space") << Padded(" Hi", 30) << ' ' << QByteArray(" Hi");
    QTest::newRow("three leading spaces") << Padded("   Hi", 30) << ' ' << QByteArray("  Hi");
    QTest::newRow("spaces, space after") << spaces30 << ' ' << QByteArray("");
    QTest::newRow("spaces, letter after") << spaces30 << 'A' << QByteArray(" ");
    QTest::newRow("spaces, NUL after") << spaces30 << '\0' << QByteArray(" ");
    // The length 12 counts the zero byte and the 11 characters behind it; without it the array
    // would be empty.
    QTest::newRow("NUL first") << QByteArray("\0Hidden text", 12).leftJustified(30, 'x') << ' '
                               << QByteArray("");
    QTest::newRow("bytes after NUL ignored")
        << Padded(QByteArray("Hello\0   World", 14), 30) << ' ' << QByteArray("Hello");
    QTest::newRow("space before NUL")
        << Padded(QByteArray("ab \0", 4), 30, '\0') << ' ' << QByteArray("ab");
    QTest::newRow("full, no spaces") << QByteArray(30, 'z') << ' ' << QByteArray(30, 'z');
    QTest::newRow("full, space last") << QByteArray(29, 'z') + ' ' << 'Q' << QByteArray(29, 'z');
    QTest::newRow("8-bit bytes kept")
        << Padded("\xC3\xA9t\xC3\xA9", 30) << ' ' << QByteArray("\xC3\xA9t\xC3\xA9");
    // Both year rows expect the same text: once the field holds digits, the byte behind it makes
    // no difference here.
    QTest::newRow("year 19, space after") << QByteArray("19  ") << ' ' << QByteArray("19");
    QTest::newRow("year 19, letter after") << QByteArray("19  ") << 'C' << QByteArray("19");
}

void TestRvId3::tagField() {
    QFETCH(QByteArray, field);
    QFETCH(char, next);
    QFETCH(QByteArray, text);
    // The buffer is one byte longer than the width passed to TagField, because the result can
    // depend on the byte behind the field.
    const QByteArray raw = field + next;
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.constData());
    QCOMPARE(QByteArray::fromStdString(TagField(bytes, static_cast<int>(field.size()))), text);
}

void TestRvId3::readTagDecodesEveryField() {
    const QByteArray block =
        Block("Title", "  Artist", QByteArray(30, 'A'), "1999", "Com  ment", char(0xFF));
    Put(Audio(1000) + Marker + block);
    QVERIFY(ReadTag(Path()));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Header), "TAG");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Title");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Artist), "  Artist");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Album), QByteArray(30, 'A'));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Year), "1999");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Comment), "Com ment");
    // The genre byte 0xFF has to come out as 255, not as the -1 that a signed char would give.
    QCOMPARE(TagRecord.Genre, 255);
    // TagBlock keeps the raw bytes as read, including the spaces that the decoded fields have
    // lost.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(TagBlock.data()), 128), block);
}

// The all-space rule again, now inside a whole block: a blank title is judged by the first byte of
// the artist, and a blank comment by the genre byte. A genre of 32 equals a space and empties the
// comment, whereas genre 17 leaves one space in it.
void TestRvId3::spaceRuleLooksAcrossFields_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("comment");
    const QByteArray blank;
    QTest::newRow("artist starts with space")
        << Block(blank, " Bob", "", "2001", "x", 7) << QByteArray("") << QByteArray("x");
    QTest::newRow("artist starts with letter")
        << Block(blank, "Bob", "", "2001", "x", 7) << QByteArray(" ") << QByteArray("x");
    QTest::newRow("genre byte is a space")
        << Block("t", "", "", "2001", blank, ' ') << QByteArray("t") << QByteArray("");
    QTest::newRow("genre byte is not a space")
        << Block("t", "", "", "2001", blank, 17) << QByteArray("t") << QByteArray(" ");
}

void TestRvId3::spaceRuleLooksAcrossFields() {
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, comment);
    Put(Audio(300) + block);
    QVERIFY(ReadTag(Path()));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), title);
    QCOMPARE(QByteArray::fromStdString(TagRecord.Comment), comment);
}

void TestRvId3::clearTagKeepsGenreAndRecord() {
    // init() does not touch TagBlock, and it may already be zero, so a non-zero pattern is needed
    // for the clearing to show.
    TagBlock.fill(0x55);
    TagRecord.Title = "Kept";
    ClearTag();
    for (int i = 0; i < 127; ++i) {
        QCOMPARE(TagBlock[i], 0);
    }
    // ClearTag stops before the last byte, so the old genre stays in the block until something
    // else overwrites it.
    QCOMPARE(TagBlock[127], 0x55);
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Kept");
}

// The file afterwards must be `kept`, then the marker if `marker` is set, then the new block. An
// untagged file grows by 129 bytes; a tagged one keeps its size, and a tag without a marker does
// not gain one.
void TestRvId3::writeTag_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("kept"); // bytes that must stay as they were
    QTest::addColumn<bool>("marker");     // a 0x1A in front of the new block
    const QByteArray old = Block("Old title", "Old artist", "Old album", "1970", "Old", 3);
    const QByteArray audio = Audio(1000000);
    QTest::newRow("no tag: marker and block appended") << audio << audio << true;
    QTest::newRow("marked tag: rewritten, same size") << audio + Marker + old << audio << true;
    // Of the two 0x1A bytes the last belongs to the tag and the other to the audio, so no more
    // than one may be taken for the marker.
    QTest::newRow("marked tag over 0x1A audio byte")
        << audio + Marker + Marker + old << audio + Marker << true;
    QTest::newRow("unmarked tag: block rewritten in place") << audio + old << audio << false;
    QTest::newRow("file that is one unmarked block") << old << QByteArray() << false;
    QTest::newRow("file that is a marker and a block") << Marker + old << QByteArray() << true;
}

void TestRvId3::writeTag() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    QFETCH(bool, marker);
    Put(before);
    TagRecord.Title = "Song";
    // The values probe the field limits: an empty artist becomes 30 spaces, the album fits
    // exactly, the comment of 35 bytes is cut to 30, and genre 200 does not fit a signed char.
    TagRecord.Artist = "";
    TagRecord.Album = std::string(30, 'A');
    TagRecord.Year = "2001";
    TagRecord.Comment = std::string(31, 'c') + "long";
    TagRecord.Genre = 200;
    const TTagRecord written = TagRecord;

    WriteTag(Path());

    // TagRecord.Header is still empty here, yet the block has to begin with TAG: the id is not
    // taken from the record.
    const QByteArray block = QByteArray("TAG") + Padded("Song", 30) + QByteArray(30, ' ') +
                             QByteArray(30, 'A') + QByteArray("\x32\x30\x30\x31") +
                             QByteArray(30, 'c') + char(200);
    QCOMPARE(Get(), kept + (marker ? Marker : QByteArray()) + block);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(TagBlock.data()), 128), block);
    QCOMPARE(TagRecord.Title, written.Title); // the tag test before writing reads nothing in
    QCOMPARE(TagRecord.Comment, written.Comment);

    // Reading back replaces the record, so the checks that WriteTag left it alone have to come
    // before this.
    QVERIFY(ReadTag(Path()));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Song");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Comment), QByteArray(30, 'c'));
    QCOMPARE(TagRecord.Genre, 200);
}

// The year takes exactly four bytes in the block. A short one is filled up with spaces that
// reading drops again, and a long one is cut, so 123456 is stored and read back as 1234.
void TestRvId3::writeTagYearPlaces_data() {
    QTest::addColumn<QByteArray>("year");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("2001") << QByteArray("2001") << QByteArray("\x32\x30\x30\x31")
                          << QByteArray("2001");
    QTest::newRow("editor default")
        << QByteArray("19  ") << QByteArray("\x31\x39\x20\x20") << QByteArray("19");
    QTest::newRow("short year completed with spaces")
        << QByteArray("7") << QByteArray("7   ") << QByteArray("7");
    QTest::newRow("long year cut")
        << QByteArray("123456") << QByteArray("1234") << QByteArray("1234");
}

void TestRvId3::writeTagYearPlaces() {
    QFETCH(QByteArray, year);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, readBack);
    Put(Audio(400));
    TagRecord.Year = Std(year);
    TagRecord.Comment.assign(1, 'C'); // the byte after the year field is not a space
    WriteTag(Path());
    // In front of the year lie 400 bytes of audio, one marker, and the 93 bytes of id, title,
    // artist and album.
    QCOMPARE(Get().mid(400 + 1 + 93, 4), bytes);
    QVERIFY(ReadTag(Path()));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Year), readBack);
}

// Text need not survive a write and a read unchanged: "Hello   World  " comes back as "Hello
// World", while one or two leading spaces stay.
void TestRvId3::roundTripLosesSpaceRuns() {
    Put(Audio(2000));
    TagRecord = {"ignored", "Hello   World  ", "  Lead", " One", "2001", "end   ", 9};
    WriteTag(Path());
    QCOMPARE(Get().size(), 2129);
    // With the record emptied, the values checked below must come from the file.
    TagRecord = TTagRecord{};
    QVERIFY(ReadTag(Path()));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Header), "TAG");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Hello World");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Artist), "  Lead");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Album), " One");
    QCOMPARE(QByteArray::fromStdString(TagRecord.Comment), "end");
    QCOMPARE(TagRecord.Genre, 9);
}

// WipeTag also loads the tag it removes into TagRecord. The title column therefore expects
// "Removed" where a tag was found and the earlier value where there was none.
void TestRvId3::wipeTag_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QByteArray>("title"); // TagRecord afterwards
    const QByteArray old = Block("Removed");
    const QByteArray audio = Audio(1000000);
    QTest::newRow("marked tag: 129 bytes cut")
        << audio + Marker + old << audio << QByteArray("Removed");
    QTest::newRow("unmarked tag: 128 bytes cut") << audio + old << audio << QByteArray("Removed");
    QTest::newRow("no tag: untouched") << audio << audio << QByteArray("Before");
    QTest::newRow("one unmarked block") << old << QByteArray("") << QByteArray("Removed");
}

void TestRvId3::wipeTag() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QByteArray, title);
    Put(before);
    TagRecord.Title = "Before";
    WipeTag(Path());
    QCOMPARE(Get(), after);
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), title);
}

// For the tag functions a missing file is simply untagged: they raise nothing, create nothing and
// leave TagRecord as it was. ReadMp3Info differs and raises, with the old duration still in place.
void TestRvId3::missingFilesAreSilent() {
    const std::string missing = Path("missing.mp3");
    TagRecord.Title = "Before";
    QVERIFY(!ReadTag(missing));
    QVERIFY(!ReadTag(""));
    QVERIFY(!ReadTag(QFile::encodeName(Dir.path()).toStdString())); // a directory
    WriteTag(missing);
    WipeTag(missing);
    QVERIFY(!QFile::exists(Dir.filePath("missing.mp3")));
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Before");

    Mp3Info = {1, 2, 3};
    QVERIFY_THROWS_EXCEPTION(FileError, ReadMp3Info(missing));
    QCOMPARE(Mp3Info.Duration, 3);
}

// An existing file that is too small for the 128-byte block is an error, unlike a missing one. The
// message must name the path and contain the word "shorter".
void TestRvId3::shortFilesRaise() {
    const QByteArray hundred = Audio(100);
    Put(hundred);
    try {
        ReadTag(Path());
        QFAIL("ReadTag accepted a 100-byte file");
    } catch (const FileError& error) {
        QVERIFY2(std::string(error.what()).find(Path()) != std::string::npos, error.what());
        QVERIFY2(std::string(error.what()).find("shorter") != std::string::npos, error.what());
    }
    QVERIFY_THROWS_EXCEPTION(FileError, WriteTag(Path()));
    QVERIFY_THROWS_EXCEPTION(FileError, WipeTag(Path()));
    QCOMPARE(Get(), hundred);

    // Two bytes do not fill the three-byte header, so the probe fails before it stores anything
    // and all three old values stay.
    Put("\xFF\xFB");
    Mp3Info = {1, 2, 3};
    QVERIFY_THROWS_EXCEPTION(FileError, ReadMp3Info(Path()));
    QCOMPARE(Mp3Info.Bitrate, 1);
    QCOMPARE(Mp3Info.Frequency, 2);
    QCOMPARE(Mp3Info.Duration, 3);
}

// The two functions answer a write-protected file differently: WriteTag returns quietly and
// WipeTag raises. In both cases the bytes stay the same.
void TestRvId3::readOnlyFileIsLeftAlone() {
    const QByteArray tagged = Audio(3000) + Marker + Block("Stays");
    Put(tagged);
    const QByteArray path = QFile::encodeName(Dir.filePath("song.mp3"));
    QVERIFY(::chmod(path.constData(), 0444) == 0);
    // The superuser writes to read-only files; the immutable flag stops it as well.
    int fd = ::open(path.constData(), O_RDONLY);
    int flags = 0;
    // The chain stops at the first step that fails, so the flag is set only for the superuser and
    // only after the current flags were read. The others are thus written back as they were.
    const bool immutable = ::geteuid() == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    // Runs on every way out, including a failed check and QSKIP. The flag must go first: while it
    // is set, neither the chmod nor the deletion of the temporary directory can succeed.
    const auto restore = qScopeGuard([&] {
        if (immutable) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
        ::chmod(path.constData(), 0644);
    });
    // Opening the file for writing shows whether the protection really holds for this user and
    // file system.
    const int probe = ::open(path.constData(), O_RDWR);
    if (probe >= 0) {
        ::close(probe);
        QSKIP("this file system lets the process write to a read-only file");
    }

    TagRecord.Title = "Changed";
    WriteTag(Path());
    QCOMPARE(Get(), tagged);
    QVERIFY_THROWS_EXCEPTION(FileError, WipeTag(Path()));
    QCOMPARE(Get(), tagged);
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), "Stays"); // the tag it could not remove
}

// The duration falls into three cases: 10 for a recognised header, 121 for one that starts with
// 0xFF but is not recognised, and 0 for any other first byte. Behind an ID3v2 tag the same cases
// apply to the bytes that follow the tag.
void TestRvId3::headerRule_data() {
    QTest::addColumn<QByteArray>("lead"); // bytes in front of the frame header
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("kbps"); // 0: not recognised
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("duration");
    // The third header byte holds the bit-rate index in its upper four bits and the sample-rate
    // index in the next two: 0x98 is 9 and 2, which behind 0xFB means 128 kbit/s and 32 kHz. The
    // second byte selects the table, so 0x80 means 112 kbit/s behind 0xFB but 64 behind 0xF3.
    // Frequencies are in whole kHz with the fraction dropped, 22.05 becoming 22.
    const auto row = [](const char* name, const QByteArray& header, int kbps, int frequency) {
        QTest::newRow(name) << QByteArray() << header << kbps << frequency << (kbps ? 10 : 121);
    };
    // The fifteen pairs known from the start, with the frequencies their bits give.
    row("E3 10", "\xFF\xE3\x10", 8, 11);
    row("E3 20", "\xFF\xE3\x20", 16, 11);
    row("E3 40", "\xFF\xE3\x40", 32, 11);
    row("F2 80", "\xFF\xF2\x80", 64, 22);
    row("F2 A0", "\xFF\xF2\xA0", 96, 22);
    row("F2 B0", "\xFF\xF2\xB0", 112, 22);
    row("F2 C0", "\xFF\xF2\xC0", 128, 22);
    row("F3 70", "\xFF\xF3\x70", 56, 22);
    row("F3 80", "\xFF\xF3\x80", 64, 22);
    row("FA 90", "\xFF\xFA\x90", 128, 44);
    row("FB 70", "\xFF\xFB\x70", 96, 44);
    row("FB 80", "\xFF\xFB\x80", 112, 44);
    row("FB 90", "\xFF\xFB\x90", 128, 44);
    row("FB 98", "\xFF\xFB\x98", 128, 32);
    row("FB D0", "\xFF\xFB\xD0", 256, 44);
    // Every other valid Layer III header.
    row("padded", "\xFF\xFB\x92", 128, 44);
    row("padded, private bit", "\xFF\xFB\x93", 128, 44);
    row("CRC, 160 kbit/s", "\xFF\xFA\xA0", 160, 44);
    row("192 kbit/s", "\xFF\xFB\xB0", 192, 44);
    row("320 kbit/s", "\xFF\xFB\xE0", 320, 44);
    row("48 kHz", "\xFF\xFB\x94", 128, 48);
    row("MPEG-2 24 kHz 80 kbit/s", "\xFF\xF3\x94", 80, 24);
    row("MPEG-2 16 kHz 160 kbit/s", "\xFF\xF3\xE8", 160, 16);
    row("MPEG-2 144 kbit/s", "\xFF\xF3\xD0", 144, 22);
    row("MPEG-2.5 12 kHz", "\xFF\xE3\x14", 8, 12);
    row("MPEG-2.5 8 kHz 24 kbit/s", "\xFF\xE2\x38", 24, 8);
    // Not recognised, starting with 0xFF.
    row("Layer II", "\xFF\xFD\x90", 0, 0);
    row("Layer I", "\xFF\xFF\x90", 0, 0);
    // A header that contains a zero byte needs its length given, or the array would end before
    // that byte.
    row("free format", QByteArray("\xFF\xFB\x00", 3), 0, 0);
    row("bit-rate index 15", "\xFF\xFB\xF0", 0, 0);
    row("sample-rate index 3", "\xFF\xFB\x9C", 0, 0);
    row("reserved version", "\xFF\xEB\x90", 0, 0);
    row("no frame sync", QByteArray("\xFF\x00\x90", 3), 0, 0);
    // Not starting with 0xFF.
    QTest::newRow("zero bytes") << QByteArray() << QByteArray(3, '\0') << 0 << 0 << 0;
    QTest::newRow("ID3 without a valid header") << QByteArray() << QByteArray("ID3") << 0 << 0 << 0;
    QTest::newRow("FE FB 90") << QByteArray() << QByteArray("\xFE\xFB\x90") << 0 << 0 << 0;
    // Behind an ID3v2 tag.
    QTest::newRow("ID3v2 tag") << Id3v2(300, false) << QByteArray("\xFF\xFB\x90") << 128 << 44
                               << 10;
    QTest::newRow("ID3v2 tag with footer")
        << Id3v2(1000, true) << QByteArray("\xFF\xFB\xE0") << 320 << 44 << 10;
    QTest::newRow("ID3v2 tag, then Layer II")
        << Id3v2(300, false) << QByteArray("\xFF\xFD\x90") << 0 << 0 << 121;
    QTest::newRow("ID3v2 tag, then no 0xFF")
        << Id3v2(300, false) << QByteArray("\x00\xFB\x90", 3) << 0 << 0 << 0;
}

void TestRvId3::headerRule() {
    QFETCH(QByteArray, lead);
    QFETCH(QByteArray, header);
    QFETCH(int, kbps);
    QFETCH(int, frequency);
    QFETCH(int, duration);
    // Ten seconds of audio at the header's rate, and a tag that does not count as audio.
    const int audioBytes = kbps ? kbps * 1250 : 3000;
    Put(lead + Audio(audioBytes, header) + Marker + Block("From the file"));
    Mp3Info = {131072, 44, 250}; // a recognised file was probed before
    TagRecord.Title = "Before";

    ReadMp3Info(Path());

    // The stored rate counts 1024 to the kilobit, so 128 kbit/s is 131072, although the duration
    // is reckoned with 1000.
    QCOMPARE(Mp3Info.Bitrate, kbps * 1024);
    QCOMPARE(Mp3Info.Frequency, frequency);
    QCOMPARE(Mp3Info.Duration, duration);
    // ReadMp3Info also loads the tag, but not when the header is unrecognised.
    QCOMPARE(QByteArray::fromStdString(TagRecord.Title), kbps ? "From the file" : "Before");
}

// At 128 kbit/s a second takes 16,000 bytes, so 40,000 bytes are 2.5 s and 56,000 are 3.5 s. Exact
// halves go to the even neighbour, 2 and 4, while one byte more than 40,000 is past the half and
// gives 3.
void TestRvId3::rounding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("duration");
    QTest::newRow("2.5 s goes to 2") << Audio(40000) << 2;
    QTest::newRow("3.5 s goes to 4") << Audio(56000) << 4;
    QTest::newRow("just under 2.5 s") << Audio(39999) << 2;
    QTest::newRow("just over 2.5 s") << Audio(40001) << 3;
    QTest::newRow("4,000,000 bytes") << Audio(4000000) << 250;
    QTest::newRow("4,000,129 bytes, marked tag") << Audio(4000000) + Marker + Block("t") << 250;
    QTest::newRow("4,000,128 bytes, unmarked tag") << Audio(4000000) + Block("t") << 250;
    // The zero bytes bring the file to 128, because the tag test inside the probe raises on a
    // shorter file. The 0.008 s that remain round to 0.
    QTest::newRow("header only") << Audio(3) + QByteArray(125, '\0') << 0;
}

void TestRvId3::rounding() {
    QFETCH(QByteArray, file);
    QFETCH(int, duration);
    Put(file);
    ReadMp3Info(Path());
    QCOMPARE(Mp3Info.Bitrate, 131072);
    QCOMPARE(Mp3Info.Frequency, 44);
    QCOMPARE(Mp3Info.Duration, duration);
}

// The probe stores bit rate and frequency as soon as the header is decoded, and tests for a tag
// before it sets the duration. With 100 bytes that test raises, which leaves a mixed record: 64
// kbit/s and 22 kHz from this file, 250 s from the earlier one.
void TestRvId3::failureAfterHeaderKeepsOldDuration() {
    Put(Audio(100, "\xFF\xF3\x80"));
    Mp3Info = {131072, 44, 250};
    QVERIFY_THROWS_EXCEPTION(FileError, ReadMp3Info(Path()));
    QCOMPARE(Mp3Info.Bitrate, 65536);
    QCOMPARE(Mp3Info.Frequency, 22);
    QCOMPARE(Mp3Info.Duration, 250);
}

// Uncapped, 300 MiB at 8 kbit/s would last about 314,572 s and 5 GiB at 320 kbit/s about 134,217
// s; both have to stop at 65535. The shifts start from qint64 because 5 << 30 does not fit a
// 32-bit int.
void TestRvId3::hugeSparseFile_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("duration");
    // 300 MiB * 8 bits overflows 32 bits; 7864.32 s at 320 kbit/s.
    QTest::newRow("300 MiB at 320 kbit/s")
        << QByteArray("\xFF\xFB\xE0") << (qint64{300} << 20) << 7864;
    QTest::newRow("300 MiB at 8 kbit/s, capped")
        << QByteArray("\xFF\xE3\x10") << (qint64{300} << 20) << 65535;
    QTest::newRow("5 GiB, capped") << QByteArray("\xFF\xFB\xE0") << (qint64{5} << 30) << 65535;
}

void TestRvId3::hugeSparseFile() {
    QFETCH(QByteArray, header);
    QFETCH(qint64, size);
    QFETCH(int, duration);
    Put(header);
    // Extending the file this way gives it the full length without writing the zero bytes, so it
    // takes little disk space where the file system supports holes.
    QVERIFY(::truncate(QFile::encodeName(Dir.filePath("song.mp3")).constData(), size) == 0);
    ReadMp3Info(Path());
    QCOMPARE(Mp3Info.Duration, duration);
}

// Supplies main() without creating an application object. The .moc include has to follow because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestRvId3)
#include "test_rv_id3.moc"

void TestRvId3::combinedProbeMatchesTheTwoCalls_data() {
    // Two rows make the calls raise at different points: 100 bytes hold a header but no tag block,
    // and two bytes do not even hold a header.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("known header, marked tag") << Audio(40000) + Marker + Block("Song", "Band");
    QTest::newRow("known header, no tag") << Audio(56000);
    QTest::newRow("unknown header, tag") << Audio(3000, "\xFF\xFB\xB0") + Block("Tagged");
    QTest::newRow("not 0xFF, tag") << Audio(3000, "ID") + Block("Other");
    QTest::newRow("not 0xFF, no tag") << QByteArray(500, 'x');
    QTest::newRow("known header, too short for a tag") << Audio(100);
    QTest::newRow("two bytes") << QByteArray("\xFF\xFB");
}

void TestRvId3::combinedProbeMatchesTheTwoCalls() {
    QFETCH(QByteArray, bytes);
    Put(bytes);
    // Returns everything a run leaves behind as strings, so one comparison covers the return
    // value, an exception, the title and the three probe values. Both runs begin by setting the
    // same state, which makes them independent of their order.
    const auto probe = [this](bool combined) {
        TagRecord = TTagRecord{};
        TagRecord.Title = "Before";
        Mp3Info = TMp3Info{131072, 44, 7};
        QString outcome;
        try {
            bool tagged = false;
            if (combined) {
                tagged = ReadMp3InfoAndTag(Path());
            } else {
                // If ReadMp3Info raises, ReadTag is not reached, and the combined call has to
                // leave the same half-filled state. For the 100-byte file that is 131072 and 44
                // with the old duration 7.
                ReadMp3Info(Path());
                tagged = ReadTag(Path());
            }
            outcome = tagged ? "tagged" : "untagged";
        } catch (const FileError&) {
            outcome = "error";
        }
        return QStringList{outcome, QString::fromStdString(TagRecord.Title),
                           QString::number(Mp3Info.Bitrate), QString::number(Mp3Info.Frequency),
                           QString::number(Mp3Info.Duration)};
    };
    QCOMPARE(probe(true), probe(false));
}
