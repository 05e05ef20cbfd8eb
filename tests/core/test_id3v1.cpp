#include "core/id3v1.h"
#include "core/mpeg_header.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray padded(const QByteArray& bytes, int width, char fill = ' ') {
    return bytes.leftJustified(width, fill, true);
}

// A raw 128-byte tag block; the text fields are padded with blanks as given.
QByteArray block(const QByteArray& title, const QByteArray& artist = "",
                 const QByteArray& album = "", const QByteArray& year = "2001",
                 const QByteArray& comment = "", char genre = 0, const QByteArray& id = "TAG") {
    return id + padded(title, 30) + padded(artist, 30) + padded(album, 30) + padded(year, 4) +
           padded(comment, 30) + QByteArray(1, genre);
}

// Audio-like filler that never holds the marker 0x1A or the letters of "TAG".
QByteArray audio(qsizetype size, const QByteArray& header = "\xFF\xFB\x90") {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(0x80 | ((i * 7) & 0x3F));
    bytes.replace(0, std::min<qsizetype>(header.size(), size), header.left(size));
    return bytes;
}

const QByteArray kMarker("\x1A", 1);

// An ID3v2.3 tag of `bodySize` bytes (a syncsafe size), with a footer when asked.
QByteArray id3v2(int bodySize, bool footer) {
    QByteArray tag("ID3\x03\x00", 5);
    tag += char(footer ? 0x10 : 0x00);
    for (int shift = 21; shift >= 0; shift -= 7)
        tag += char((bodySize >> shift) & 0x7F);
    tag += QByteArray(bodySize, '\0');
    if (footer)
        tag += QByteArray("3DI\x03\x00\x10", 6) + tag.mid(6, 4);
    return tag;
}

QByteArray bigEndian32(quint32 value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char(value >> shift);
    return bytes;
}

// `size` bytes of audio whose first frame (128 kbit/s, 44.1 kHz, joint stereo) carries
// `payload` where a Xing header of such a frame stands.
QByteArray audioWithFirstFrame(qsizetype size, int at, const QByteArray& payload) {
    QByteArray bytes = audio(size, QByteArray("\xFF\xFB\x90\x40", 4));
    bytes.replace(at, payload.size(), payload);
    return bytes;
}

QByteArray text(const std::string& s) {
    return QByteArray::fromStdString(s);
}

Id3v1Tag titled(const std::string& title, const std::string& artist = "") {
    Id3v1Tag tag;
    tag.title = title;
    tag.artist = artist;
    tag.year = "2001";
    return tag;
}

// Eight seconds of 44.1 kHz 16-bit stereo: a gliding tone under noise, so that a VBR encoder
// has something to vary its frame sizes with.
QByteArray eightSecondsOfWav() {
    constexpr quint32 kRate = 44100, kFrames = 8 * kRate;
    QByteArray samples;
    samples.reserve(kFrames * 4);
    quint32 noise = 12345;
    double phase = 0;
    for (quint32 i = 0; i < kFrames; ++i) {
        phase += 2 * M_PI * (200.0 + 2000.0 * i / kFrames) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const auto value = static_cast<qint16>(8000 * std::sin(phase) + (int(noise >> 20) - 2048));
        for (int channel = 0; channel < 2; ++channel)
            samples += QByteArray(reinterpret_cast<const char*>(&value), 2);
    }
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(2) +
           le32(kRate) + le32(kRate * 4) + le16(4) + le16(16) + "data" + le32(samples.size()) +
           samples;
}

} // namespace

// How QCOMPARE shows a probe result that differs.
char* toString(const Mp3Info& info) {
    return qstrdup(QByteArray("{bitrate " + QByteArray::number(info.bitrate) + ", frequency " +
                              QByteArray::number(info.frequency) + ", duration " +
                              QByteArray::number(info.duration) + "}"));
}

class TestId3v1 : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    std::string path(const QString& name = "song.mp3") const {
        return QFile::encodeName(dir_.filePath(name)).toStdString();
    }
    void put(const QByteArray& bytes, const QString& name = "song.mp3") const {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    QByteArray get(const QString& name = "song.mp3") const {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void tagIdIsCaseSensitive_data();
    void tagIdIsCaseSensitive();
    void decodesTagFields_data();
    void decodesTagFields();
    void readTagDecodesEveryField();
    void spaceRuleLooksAcrossFields_data();
    void spaceRuleLooksAcrossFields();
    void writesTag_data();
    void writesTag();
    void writesYearPlaces_data();
    void writesYearPlaces();
    void roundTripLosesSpaceRuns();
    void wipesTag_data();
    void wipesTag();
    void missingFilesAreSilent();
    void shortFilesRaise();
    void readOnlyFileIsLeftAlone();
    void headerRule_data();
    void headerRule();
    void rounding_data();
    void rounding();
    void vbrHeaderGivesTheTime_data();
    void vbrHeaderGivesTheTime();
    void filesMadeByLame_data();
    void filesMadeByLame();
    void probeMatchesTheTwoCalls_data();
    void probeMatchesTheTwoCalls();
    void hugeSparseFile_data();
    void hugeSparseFile();
};

void TestId3v1::tagIdIsCaseSensitive_data() {
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<bool>("tagged");
    QTest::newRow("TAG") << QByteArray("TAG") << true;
    QTest::newRow("tag") << QByteArray("tag") << false;
    QTest::newRow("Tag") << QByteArray("Tag") << false;
    QTest::newRow("TAX") << QByteArray("TAX") << false;
}

void TestId3v1::tagIdIsCaseSensitive() {
    QFETCH(QByteArray, id);
    QFETCH(bool, tagged);
    put(audio(500) + kMarker + block("In the file", "", "", "2001", "", 0, id));
    const std::optional<Id3v1Tag> tag = readTag(path());
    QCOMPARE(tag.has_value(), tagged);
    if (tag)
        QCOMPARE(text(tag->title), "In the file");
}

void TestId3v1::decodesTagFields_data() {
    // The field's bytes and the byte that follows the field.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<char>("next");
    QTest::addColumn<QByteArray>("decoded");
    const QByteArray spaces30(30, ' ');
    QTest::newRow("trailing spaces") << padded("Hello", 30) << 'X' << QByteArray("Hello");
    QTest::newRow("trailing NULs") << padded("Hello", 30, '\0') << ' ' << QByteArray("Hello");
    QTest::newRow("inner run") << padded("Hello   World", 30) << ' ' << QByteArray("Hello World");
    QTest::newRow("one leading space") << padded(" Hi", 30) << ' ' << QByteArray(" Hi");
    QTest::newRow("three leading spaces") << padded("   Hi", 30) << ' ' << QByteArray("  Hi");
    QTest::newRow("spaces, space after") << spaces30 << ' ' << QByteArray("");
    QTest::newRow("spaces, letter after") << spaces30 << 'A' << QByteArray(" ");
    QTest::newRow("spaces, NUL after") << spaces30 << '\0' << QByteArray(" ");
    QTest::newRow("NUL first") << QByteArray("\0Hidden text", 12).leftJustified(30, 'x') << ' '
                               << QByteArray("");
    QTest::newRow("bytes after NUL ignored")
        << padded(QByteArray("Hello\0   World", 14), 30) << ' ' << QByteArray("Hello");
    QTest::newRow("space before NUL")
        << padded(QByteArray("ab \0", 4), 30, '\0') << ' ' << QByteArray("ab");
    QTest::newRow("two spaces before NUL, letter after the field")
        << padded(QByteArray("ab  \0", 5), 30, '\0') << 'Q' << QByteArray("ab");
    QTest::newRow("full, no spaces") << QByteArray(30, 'z') << ' ' << QByteArray(30, 'z');
    QTest::newRow("full, space last") << QByteArray(29, 'z') + ' ' << 'Q' << QByteArray(29, 'z');
    QTest::newRow("8-bit bytes kept")
        << padded("\xC3\xA9t\xE9", 30) << ' ' << QByteArray("\xC3\xA9t\xE9");
    QTest::newRow("year 19, space after") << QByteArray("19  ") << ' ' << QByteArray("19");
    QTest::newRow("year 19, letter after") << QByteArray("19  ") << 'C' << QByteArray("19");
}

void TestId3v1::decodesTagFields() {
    QFETCH(QByteArray, field);
    QFETCH(char, next);
    QFETCH(QByteArray, decoded);
    const std::span bytes(reinterpret_cast<const unsigned char*>(field.constData()),
                          static_cast<std::size_t>(field.size()));
    QCOMPARE(text(decodeTagField(bytes, static_cast<unsigned char>(next))), decoded);
}

void TestId3v1::readTagDecodesEveryField() {
    put(audio(1000) + kMarker +
        block("Title", "  Artist", QByteArray(30, 'A'), "1999", "Com  ment", char(0xFF)));
    const std::optional<Id3v1Tag> tag = readTag(path());
    QVERIFY(tag);
    QCOMPARE(text(tag->title), "Title");
    QCOMPARE(text(tag->artist), "  Artist");
    QCOMPARE(text(tag->album), QByteArray(30, 'A'));
    QCOMPARE(text(tag->year), "1999");
    QCOMPARE(text(tag->comment), "Com ment");
    QCOMPARE(tag->genre, 255);
}

void TestId3v1::spaceRuleLooksAcrossFields_data() {
    QTest::addColumn<QByteArray>("tagBlock");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("comment");
    const QByteArray blank;
    QTest::newRow("artist starts with space")
        << block(blank, " Bob", "", "2001", "x", 7) << QByteArray("") << QByteArray("x");
    QTest::newRow("artist starts with letter")
        << block(blank, "Bob", "", "2001", "x", 7) << QByteArray(" ") << QByteArray("x");
    QTest::newRow("genre byte is a space")
        << block("t", "", "", "2001", blank, ' ') << QByteArray("t") << QByteArray("");
    QTest::newRow("genre byte is not a space")
        << block("t", "", "", "2001", blank, 17) << QByteArray("t") << QByteArray(" ");
}

void TestId3v1::spaceRuleLooksAcrossFields() {
    QFETCH(QByteArray, tagBlock);
    QFETCH(QByteArray, title);
    QFETCH(QByteArray, comment);
    put(audio(300) + tagBlock);
    const std::optional<Id3v1Tag> tag = readTag(path());
    QVERIFY(tag);
    QCOMPARE(text(tag->title), title);
    QCOMPARE(text(tag->comment), comment);
}

void TestId3v1::writesTag_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("kept"); // bytes that must stay as they were
    QTest::addColumn<bool>("marker");     // a 0x1A in front of the new block
    const QByteArray old = block("Old title", "Old artist", "Old album", "1970", "Old", 3);
    const QByteArray sound = audio(1000000);
    QTest::newRow("no tag: marker and block appended") << sound << sound << true;
    QTest::newRow("marked tag: rewritten, same size") << sound + kMarker + old << sound << true;
    QTest::newRow("marked tag over 0x1A audio byte")
        << sound + kMarker + kMarker + old << sound + kMarker << true;
    QTest::newRow("unmarked tag: block rewritten in place") << sound + old << sound << false;
    QTest::newRow("file that is one unmarked block") << old << QByteArray() << false;
    QTest::newRow("file that is a marker and a block") << kMarker + old << QByteArray() << true;
}

void TestId3v1::writesTag() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, kept);
    QFETCH(bool, marker);
    put(before);
    Id3v1Tag tag;
    tag.title = "Song";
    tag.album = std::string(30, 'A');
    tag.year = "2001";
    tag.comment = std::string(31, 'c') + "long";
    tag.genre = 200;

    writeTag(path(), tag);

    const QByteArray written = QByteArray("TAG") + padded("Song", 30) + QByteArray(30, ' ') +
                               QByteArray(30, 'A') + QByteArray("\x32\x30\x30\x31") +
                               QByteArray(30, 'c') + char(200);
    QCOMPARE(get(), kept + (marker ? kMarker : QByteArray()) + written);
    const std::optional<Id3v1Tag> back = readTag(path());
    QVERIFY(back);
    QCOMPARE(text(back->title), "Song");
    QCOMPARE(text(back->comment), QByteArray(30, 'c'));
    QCOMPARE(back->genre, 200);
}

void TestId3v1::writesYearPlaces_data() {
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

void TestId3v1::writesYearPlaces() {
    QFETCH(QByteArray, year);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, readBack);
    put(audio(400));
    Id3v1Tag tag;
    tag.year = year.toStdString();
    tag.comment = "C"; // the byte after the year field is not a space
    writeTag(path(), tag);
    QCOMPARE(get().mid(400 + 1 + 93, 4), bytes);
    const std::optional<Id3v1Tag> back = readTag(path());
    QVERIFY(back);
    QCOMPARE(text(back->year), readBack);
}

void TestId3v1::roundTripLosesSpaceRuns() {
    put(audio(2000));
    writeTag(path(), {"Hello   World  ", "  Lead", " One", "2001", "end   ", 9});
    QCOMPARE(get().size(), 2129);
    const std::optional<Id3v1Tag> back = readTag(path());
    QVERIFY(back);
    QCOMPARE(*back, (Id3v1Tag{"Hello World", "  Lead", " One", "2001", "end", 9}));
}

void TestId3v1::wipesTag_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray old = block("Removed");
    const QByteArray sound = audio(1000000);
    QTest::newRow("marked tag: 129 bytes cut") << sound + kMarker + old << sound;
    QTest::newRow("unmarked tag: 128 bytes cut") << sound + old << sound;
    QTest::newRow("no tag: untouched") << sound << sound;
    QTest::newRow("one unmarked block") << old << QByteArray("");
}

void TestId3v1::wipesTag() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    put(before);
    wipeTag(path());
    QCOMPARE(get(), after);
}

void TestId3v1::missingFilesAreSilent() {
    const std::string missing = path("missing.mp3");
    QVERIFY(!readTag(missing));
    QVERIFY(!readTag(""));
    QVERIFY(!readTag(QFile::encodeName(dir_.path()).toStdString())); // a directory
    writeTag(missing, titled("New"));
    wipeTag(missing);
    QVERIFY(!QFile::exists(dir_.filePath("missing.mp3")));
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(missing));
    QVERIFY_THROWS_EXCEPTION(FileError, probeMp3(missing));
}

void TestId3v1::shortFilesRaise() {
    const QByteArray hundred = audio(100);
    put(hundred);
    try {
        readTag(path());
        QFAIL("readTag accepted a 100-byte file");
    } catch (const FileError& error) {
        QVERIFY2(std::string(error.what()).find(path()) != std::string::npos, error.what());
        QVERIFY2(std::string(error.what()).find("shorter") != std::string::npos, error.what());
    }
    QVERIFY_THROWS_EXCEPTION(FileError, writeTag(path(), titled("x")));
    QVERIFY_THROWS_EXCEPTION(FileError, wipeTag(path()));
    QCOMPARE(get(), hundred);
    // A recognised header needs the tag test, which needs 128 bytes.
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(path()));

    put("\xFF\xFB");
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(path()));
}

void TestId3v1::readOnlyFileIsLeftAlone() {
    const QByteArray tagged = audio(3000) + kMarker + block("Stays");
    put(tagged);
    const QByteArray file = QFile::encodeName(dir_.filePath("song.mp3"));
    QVERIFY(::chmod(file.constData(), 0444) == 0);
    // The superuser writes to read-only files; the immutable flag stops it as well.
    int fd = ::open(file.constData(), O_RDONLY);
    int flags = 0;
    const bool immutable = ::geteuid() == 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                           (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    const auto restore = qScopeGuard([&] {
        if (immutable) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
        ::chmod(file.constData(), 0644);
    });
    const int probe = ::open(file.constData(), O_RDWR);
    if (probe >= 0) {
        ::close(probe);
        QSKIP("this file system lets the process write to a read-only file");
    }

    writeTag(path(), titled("Changed"));
    QCOMPARE(get(), tagged);
    QVERIFY_THROWS_EXCEPTION(FileError, wipeTag(path()));
    QCOMPARE(get(), tagged);
}

void TestId3v1::headerRule_data() {
    QTest::addColumn<QByteArray>("lead"); // bytes in front of the frame header
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("kbps"); // 0: not recognised
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("duration");
    const auto row = [](const char* name, const QByteArray& header, int kbps, int frequency) {
        QTest::newRow(name) << QByteArray() << header << kbps << frequency << (kbps ? 10 : 121);
    };
    row("E3 10", "\xFF\xE3\x10", 8, 11);
    row("E3 40", "\xFF\xE3\x40", 32, 11);
    row("F2 C0", "\xFF\xF2\xC0", 128, 22);
    row("F3 70", "\xFF\xF3\x70", 56, 22);
    row("FA 90", "\xFF\xFA\x90", 128, 44);
    row("FB 90", "\xFF\xFB\x90", 128, 44);
    row("FB 98", "\xFF\xFB\x98", 128, 32);
    row("FB D0", "\xFF\xFB\xD0", 256, 44);
    row("padded, private bit", "\xFF\xFB\x93", 128, 44);
    row("192 kbit/s", "\xFF\xFB\xB0", 192, 44);
    row("320 kbit/s", "\xFF\xFB\xE0", 320, 44);
    row("48 kHz", "\xFF\xFB\x94", 128, 48);
    row("MPEG-2 24 kHz 80 kbit/s", "\xFF\xF3\x94", 80, 24);
    row("MPEG-2 144 kbit/s", "\xFF\xF3\xD0", 144, 22);
    row("MPEG-2.5 8 kHz 24 kbit/s", "\xFF\xE2\x38", 24, 8);
    // Not recognised, starting with 0xFF.
    row("Layer II", "\xFF\xFD\x90", 0, 0);
    row("Layer I", "\xFF\xFF\x90", 0, 0);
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
    QTest::newRow("ID3v2 tag") << id3v2(300, false) << QByteArray("\xFF\xFB\x90") << 128 << 44
                               << 10;
    QTest::newRow("ID3v2 tag with footer")
        << id3v2(1000, true) << QByteArray("\xFF\xFB\xE0") << 320 << 44 << 10;
    QTest::newRow("ID3v2 tag, then Layer II")
        << id3v2(300, false) << QByteArray("\xFF\xFD\x90") << 0 << 0 << 121;
    QTest::newRow("ID3v2 tag, then no 0xFF")
        << id3v2(300, false) << QByteArray("\x00\xFB\x90", 3) << 0 << 0 << 0;
    QTest::newRow("ID3v2 tag covering the whole file")
        << id3v2(5000, false).left(400) << QByteArray() << 0 << 0 << 0;
}

void TestId3v1::headerRule() {
    QFETCH(QByteArray, lead);
    QFETCH(QByteArray, header);
    QFETCH(int, kbps);
    QFETCH(int, frequency);
    QFETCH(int, duration);
    // Ten seconds of audio at the header's rate, and a tag that does not count as audio.
    const int audioBytes = header.isEmpty() ? 0 : kbps ? kbps * 1250 : 3000;
    put(lead + audio(audioBytes, header) + kMarker + block("From the file"));
    QCOMPARE(readMp3Info(path()),
             (Mp3Info{kbps * 1024, std::uint8_t(frequency), std::uint16_t(duration)}));
}

void TestId3v1::rounding_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("duration");
    QTest::newRow("2.5 s goes to 2") << audio(40000) << 2;
    QTest::newRow("3.5 s goes to 4") << audio(56000) << 4;
    QTest::newRow("just under 2.5 s") << audio(39999) << 2;
    QTest::newRow("just over 2.5 s") << audio(40001) << 3;
    QTest::newRow("4,000,000 bytes") << audio(4000000) << 250;
    QTest::newRow("4,000,129 bytes, marked tag") << audio(4000000) + kMarker + block("t") << 250;
    QTest::newRow("4,000,128 bytes, unmarked tag") << audio(4000000) + block("t") << 250;
    QTest::newRow("header only") << audio(3) + QByteArray(125, '\0') << 0;
}

void TestId3v1::rounding() {
    QFETCH(QByteArray, file);
    QFETCH(int, duration);
    put(file);
    QCOMPARE(readMp3Info(path()), (Mp3Info{131072, 44, std::uint16_t(duration)}));
}

void TestId3v1::vbrHeaderGivesTheTime_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<int>("duration");
    // 383 frames of 1152 samples at 44.1 kHz play 10.005 s; 100,000 bytes over them are
    // 79.96 kbit/s. The first frame's 128 kbit/s would give 6.25 s.
    const QByteArray xing = "Xing" + bigEndian32(0x0F) + bigEndian32(383) + bigEndian32(100000);
    const QByteArray vbri = "VBRI" + QByteArray(10, '\1') + bigEndian32(383);
    QTest::newRow("Xing frame count") << audioWithFirstFrame(100000, 36, xing) << 80 << 10;
    QTest::newRow("Info frame count, marked ID3v1 tag not counted")
        << audioWithFirstFrame(100000, 36, "Info" + xing.mid(4)) + kMarker + block("t") << 80 << 10;
    QTest::newRow("VBRI frame count, behind an ID3v2 tag, unmarked ID3v1 tag not counted")
        << id3v2(700, false) + audioWithFirstFrame(100000, 36, vbri) + block("t") << 80 << 10;
    QTest::newRow("Xing without a frame count: first-frame estimate")
        << audioWithFirstFrame(100000, 36, "Xing" + bigEndian32(0x0E) + bigEndian32(383)) << 128
        << 6;
}

void TestId3v1::vbrHeaderGivesTheTime() {
    QFETCH(QByteArray, file);
    QFETCH(int, kbps);
    QFETCH(int, duration);
    put(file);
    QCOMPARE(readMp3Info(path()), (Mp3Info{kbps * 1024, 44, std::uint16_t(duration)}));
}

void TestId3v1::filesMadeByLame_data() {
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<bool>("constant");
    QTest::newRow("VBR, lame -V 2") << QStringList{"-V", "2"} << false;
    QTest::newRow("ABR, lame --abr 128") << QStringList{"--abr", "128"} << false;
    QTest::newRow("CBR with an Info header, lame -b 128") << QStringList{"-b", "128"} << true;
}

// Eight seconds encoded by lame, once bare and once with ID3v2 and ID3v1 tags.
void TestId3v1::filesMadeByLame() {
    QFETCH(QStringList, mode);
    QFETCH(bool, constant);
    const QString lame = QStandardPaths::findExecutable("lame");
    QVERIFY2(!lame.isEmpty(), "lame is not installed (scripts/setup installs it)");
    const QString wav = dir_.filePath("eight seconds.wav");
    if (!QFile::exists(wav)) {
        QFile file(wav);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(eightSecondsOfWav());
    }
    const QStringList tags{"--add-id3v2", "--tt", "Wake up", "--ta", "Band"};
    for (const bool withTags : {false, true}) {
        QStringList arguments = QStringList{"--quiet"} + mode + (withTags ? tags : QStringList());
        arguments << wav << dir_.filePath(withTags ? "tagged.mp3" : "bare.mp3");
        QCOMPARE(QProcess::execute(lame, arguments), 0);
    }

    const Mp3Info info = readMp3Info(path("bare.mp3"));
    QCOMPARE(info.duration, 8);
    QCOMPARE(info.frequency, 44);
    // The bare file is all audio and plays 8.0 s (plus the encoder's few frames of delay).
    const double kbit = info.bitrate / 1024.0;
    const double expectedKbit = QFileInfo(dir_.filePath("bare.mp3")).size() * 8 / 8.0 / 1000;
    QVERIFY2(std::abs(kbit - expectedKbit) <= 2, qPrintable(QString::number(kbit)));
    if (constant) {
        QCOMPARE(info.bitrate, 128 * 1024);
        const qint64 bytes = QFileInfo(dir_.filePath("bare.mp3")).size();
        QVERIFY(std::abs(int(info.duration) - int(EstimateSeconds(bytes, 128))) <= 1);
    }
    // The tags change neither figure.
    const Mp3Probe tagged = probeMp3(path("tagged.mp3"));
    QCOMPARE(tagged.info, info);
    QVERIFY(tagged.tag);
    QCOMPARE(text(tagged.tag->title), "Wake up");
    QCOMPARE(text(tagged.tag->artist), "Band");
}

void TestId3v1::probeMatchesTheTwoCalls_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("known header, marked tag") << audio(40000) + kMarker + block("Song", "Band");
    QTest::newRow("known header, no tag") << audio(56000);
    QTest::newRow("unknown header, tag") << audio(3000, "\xFF\xFB\xB0") + block("Tagged");
    QTest::newRow("not 0xFF, tag") << audio(3000, "ID") + block("Other");
    QTest::newRow("not 0xFF, no tag") << QByteArray(500, 'x');
    QTest::newRow("not 0xFF, too short for a tag") << QByteArray(100, 'x');
    QTest::newRow("known header, too short for a tag") << audio(100);
    QTest::newRow("two bytes") << QByteArray("\xFF\xFB");
}

void TestId3v1::probeMatchesTheTwoCalls() {
    QFETCH(QByteArray, bytes);
    put(bytes);
    std::optional<Mp3Probe> separately, together;
    try {
        const Mp3Info info = readMp3Info(path());
        separately = Mp3Probe{info, readTag(path())};
    } catch (const FileError&) {
    }
    try {
        together = probeMp3(path());
    } catch (const FileError&) {
    }
    QCOMPARE(together, separately);
}

void TestId3v1::hugeSparseFile_data() {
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

void TestId3v1::hugeSparseFile() {
    QFETCH(QByteArray, header);
    QFETCH(qint64, size);
    QFETCH(int, duration);
    put(header);
    QVERIFY(::truncate(QFile::encodeName(dir_.filePath("song.mp3")).constData(), size) == 0);
    QCOMPARE(readMp3Info(path()).duration, duration);
}

QTEST_APPLESS_MAIN(TestId3v1)
#include "test_id3v1.moc"
