/*
 * Runs the tag reader, writer and wiper on real files in a temporary directory and checks the
 * resulting bytes, values and errors. A tag is the last 128 bytes of a file: a 3-byte ID, title,
 * artist and album of 30 bytes each, a 4-byte year, a 30-byte comment and a genre byte, with an
 * optional 0x1A marker in front. A typical test puts bytes into the file, makes one call and
 * compares what is left or what is read back. The failure tests also demand that the file keeps
 * its old content.
 */
#include "core/id3v1.h"
#include "core/unique_fd.h"
#include "mp3_test_files.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Album, comment and genre keep the defaults of the type, for tests where just the title matters.
Id3v1Tag titled(const std::string& title, const std::string& artist = "") {
    Id3v1Tag tag;
    tag.title = title;
    tag.artist = artist;
    tag.year = "2001";
    return tag;
}

} // namespace

class TestId3v1 : public Mp3FileTest {
    Q_OBJECT

  private slots:
    // Qt Test runs this before each data row; when it fails, the row's test body is not run.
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
    void missingFiles();
    void shortFilesRaise();
    void readOnlyFileRaises_data();
    void readOnlyFileRaises();
    void failedAppendIsCutOff_data();
    void failedAppendIsCutOff();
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
    // The block is complete apart from its ID, so the ID alone decides whether a tag is found.
    put(audio(500) + kMarker + block("In the file", "", "", "2001", "", 0, id));
    const std::optional<Id3v1Tag> tag = readTag(path());
    QCOMPARE(tag.has_value(), tagged);
    if (tag)
        QCOMPARE(text(tag->title), "In the file");
}

void TestId3v1::decodesTagFields_data() {
    // The field's bytes and the byte that follows the field.
    QTest::addColumn<QByteArray>("field");
    // A field cannot be decoded by itself: the byte behind it settles what a field of nothing but
    // spaces means.
    QTest::addColumn<char>("next");
    QTest::addColumn<QByteArray>("decoded");
    const QByteArray spaces30(30, ' ');
    QTest::newRow("trailing spaces") << padded("Hello", 30) << 'X' << QByteArray("Hello");
    QTest::newRow("trailing NULs") << padded("Hello", 30, '\0') << ' ' << QByteArray("Hello");
    QTest::newRow("inner run") << padded("Hello   World", 30) << ' ' << QByteArray("Hello World");
    QTest::newRow("one leading space") << padded(" Hi", 30) << ' ' << QByteArray(" Hi");
    // A leading run is treated differently from an inner one: three spaces in front leave two,
    // while three between words leave one.
    QTest::newRow("three leading spaces") << padded("   Hi", 30) << ' ' << QByteArray("  Hi");
    QTest::newRow("spaces, space after") << spaces30 << ' ' << QByteArray("");
    // All spaces decode to a single space when a byte other than a space follows, and to nothing
    // when a space follows. A NUL counts as a byte other than a space.
    QTest::newRow("spaces, letter after") << spaces30 << 'A' << QByteArray(" ");
    QTest::newRow("spaces, NUL after") << spaces30 << '\0' << QByteArray(" ");
    // The explicit length of 12 keeps the leading NUL; without it the literal would end there and
    // give an empty array.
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
    // A two-byte UTF-8 sequence and a lone high byte both come back unchanged, so decoding applies
    // no character set.
    QTest::newRow("8-bit bytes kept")
        << padded("\xC3\xA9t\xE9", 30) << ' ' << QByteArray("\xC3\xA9t\xE9");
    QTest::newRow("year 19, space after") << QByteArray("19  ") << ' ' << QByteArray("19");
    QTest::newRow("year 19, letter after") << QByteArray("19  ") << 'C' << QByteArray("19");
}

void TestId3v1::decodesTagFields() {
    QFETCH(QByteArray, field);
    QFETCH(char, next);
    QFETCH(QByteArray, decoded);
    // The span borrows the storage of field, which must stay alive and unchanged during the call.
    const std::span bytes(reinterpret_cast<const unsigned char*>(field.constData()),
                          static_cast<std::size_t>(field.size()));
    QCOMPARE(text(decodeTagField(bytes, static_cast<unsigned char>(next))), decoded);
}

void TestId3v1::readTagDecodesEveryField() {
    // The values differ in shape on purpose: two leading spaces, a completely full field and an
    // inner run, so that a field read at a wrong offset shows up.
    put(audio(1000) + kMarker +
        block("Title", "  Artist", QByteArray(30, 'A'), "1999", "Com  ment", char(0xFF)));
    const std::optional<Id3v1Tag> tag = readTag(path());
    QVERIFY(tag);
    QCOMPARE(text(tag->title), "Title");
    QCOMPARE(text(tag->artist), "  Artist");
    QCOMPARE(text(tag->album), QByteArray(30, 'A'));
    QCOMPARE(text(tag->year), "1999");
    QCOMPARE(text(tag->comment), "Com ment");
    // The genre is read as an unsigned byte: 0xFF is 255, not -1.
    QCOMPARE(tag->genre, 255);
}

void TestId3v1::spaceRuleLooksAcrossFields_data() {
    QTest::addColumn<QByteArray>("tagBlock");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<QByteArray>("comment");
    const QByteArray blank;
    // The title is blank, so the byte that decides it is the first one of the artist: a space
    // gives an empty title, a letter gives one space.
    QTest::newRow("artist starts with space")
        << block(blank, " Bob", "", "2001", "x", 7) << QByteArray("") << QByteArray("x");
    QTest::newRow("artist starts with letter")
        << block(blank, "Bob", "", "2001", "x", 7) << QByteArray(" ") << QByteArray("x");
    // The comment is the last text field, so the genre byte takes the role of the following byte.
    // Genre 32 equals a space and makes a blank comment empty.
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
    // Just one 0x1A belongs to the tag. The one before it is audio and has to survive the rewrite.
    QTest::newRow("marked tag over 0x1A audio byte")
        << sound + kMarker + kMarker + old << sound + kMarker << true;
    // An unmarked tag gains no marker, so the file keeps its size here as well.
    QTest::newRow("unmarked tag: block rewritten in place") << sound + old << sound << false;
    // With 128 bytes there is no byte in front of the block where a marker could be looked for;
    // with 129 the marker is the first byte of the file.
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
    // 35 characters go into a 30-byte field: the surplus must be cut and not spill into the genre
    // byte.
    tag.comment = std::string(31, 'c') + "long";
    tag.genre = 200;

    writeTag(path(), tag);

    // The expected block is spelled out by hand, so a mistake shared by the writer and the reader
    // cannot hide. The artist was left unset and becomes 30 spaces.
    const QByteArray written = QByteArray("TAG") + padded("Song", 30) + QByteArray(30, ' ') +
                               QByteArray(30, 'A') + QByteArray("\x32\x30\x30\x31") +
                               QByteArray(30, 'c') + char(200);
    // Comparing the whole file proves that the audio is untouched and that no old tag bytes
    // remain.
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
    // Short years are filled up to four bytes with spaces on disk, and reading drops them again.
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
    // The year starts after 400 bytes of audio, the marker, and 93 bytes of block: 3 for the ID
    // and 3 * 30 for title, artist and album.
    QCOMPARE(get().mid(400 + 1 + 93, 4), bytes);
    const std::optional<Id3v1Tag> back = readTag(path());
    QVERIFY(back);
    QCOMPARE(text(back->year), readBack);
}

void TestId3v1::roundTripLosesSpaceRuns() {
    put(audio(2000));
    writeTag(path(), {"Hello   World  ", "  Lead", " One", "2001", "end   ", 9});
    // 2000 bytes of audio plus the marker and the block, 1 + 128.
    QCOMPARE(get().size(), 2129);
    const std::optional<Id3v1Tag> back = readTag(path());
    QVERIFY(back);
    // Inner runs shrink to one space and trailing spaces vanish, so a tag read back need not equal
    // the tag written. Two leading spaces do survive.
    QCOMPARE(*back, (Id3v1Tag{"Hello World", "  Lead", " One", "2001", "end", 9}));
}

void TestId3v1::wipesTag_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray old = block("Removed");
    const QByteArray sound = audio(1000000);
    // The marker goes together with the block; leaving it would add a stray byte to the audio.
    QTest::newRow("marked tag: 129 bytes cut") << sound + kMarker + old << sound;
    QTest::newRow("unmarked tag: 128 bytes cut") << sound + old << sound;
    QTest::newRow("no tag: untouched") << sound << sound;
    // Wiping a file that is nothing but a tag leaves zero bytes.
    QTest::newRow("one unmarked block") << old << QByteArray("");
}

void TestId3v1::wipesTag() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    put(before);
    wipeTag(path());
    QCOMPARE(get(), after);
}

// Reading and wiping a file that is not there is no error; writing to it is one, and never
// creates it.
void TestId3v1::missingFiles() {
    const std::string missing = path("missing.mp3");
    QVERIFY(!readTag(missing));
    QVERIFY(!readTag(""));
    // A directory also counts as having no tag, although the path exists.
    QVERIFY(!readTag(QFile::encodeName(dir_.path()).toStdString())); // a directory
    wipeTag(missing);
    try {
        writeTag(missing, titled("New"));
        // This line is reached when the call returns normally, so a missing exception cannot pass
        // unnoticed.
        QFAIL("writeTag accepted a missing file");
    } catch (const FileError& error) {
        QCOMPARE(error.failure().cause, PathCause::System);
        QCOMPARE(error.failure().error, ENOENT);
        QCOMPARE(error.failure().path, missing);
    }
    QVERIFY(!QFile::exists(dir_.filePath("missing.mp3")));
    // Unlike readTag, these two raise for a missing file instead of returning an empty result.
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(missing));
    QVERIFY_THROWS_EXCEPTION(FileError, probeMp3(missing));
}

void TestId3v1::shortFilesRaise() {
    // 100 bytes cannot hold a 128-byte block. That is an error here, not the answer "no tag".
    const QByteArray hundred = audio(100);
    put(hundred);
    try {
        readTag(path());
        QFAIL("readTag accepted a 100-byte file");
    } catch (const FileError& error) {
        // The message has to name the file and say that it is too short; passing what() to
        // QVERIFY2 prints the real text on failure.
        QVERIFY2(std::string(error.what()).find(path()) != std::string::npos, error.what());
        QVERIFY2(std::string(error.what()).find("shorter") != std::string::npos, error.what());
    }
    QVERIFY_THROWS_EXCEPTION(FileError, writeTag(path(), titled("x")));
    QVERIFY_THROWS_EXCEPTION(FileError, wipeTag(path()));
    // Neither the refused write nor the refused wipe may have changed the file.
    QCOMPARE(get(), hundred);
    // A recognised header needs the tag test, which needs 128 bytes.
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(path()));

    // The first two header bytes are good, but the third, which carries the bit rate and sample
    // rate, is absent.
    put("\xFF\xFB");
    QVERIFY_THROWS_EXCEPTION(FileError, readMp3Info(path()));
}

void TestId3v1::readOnlyFileRaises_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tagged") << audio(3000) + kMarker + block("Stays");
    QTest::newRow("untagged") << audio(3000);
}

// A file that cannot be opened for writing is an error with the system's cause, tag or no tag,
// and the file stays as it was.
void TestId3v1::readOnlyFileRaises() {
    QFETCH(QByteArray, bytes);
    put(bytes);
    const QByteArray file = QFile::encodeName(dir_.filePath("song.mp3"));
    QVERIFY(::chmod(file.constData(), 0444) == 0);
    // The superuser writes to read-only files; the immutable flag stops it as well.
    const UniqueFd fd(::open(file.constData(), O_RDONLY));
    int flags = 0;
    // True just when the flag was really set, since the cleanup and the expected error depend on
    // it. The current flags are read first so that the others are kept when FS_IMMUTABLE_FL is
    // added.
    const bool immutable =
        ::geteuid() == 0 && ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 &&
        (flags |= FS_IMMUTABLE_FL, ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags) == 0);
    // Runs on every way out, including a failed check or a skip. The flag must be cleared before
    // the chmod, because an immutable file refuses a mode change and could not be deleted with the
    // directory either. The guard is declared after fd, so it runs while the descriptor is still
    // open.
    const auto restore = qScopeGuard([&] {
        if (immutable) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd.get(), FS_IOC_SETFLAGS, &flags);
        }
        ::chmod(file.constData(), 0644);
    });
    // A trial open shows whether the protection works at all, for example for a superuser on a
    // file system without the flag. The temporary descriptor is closed at once.
    if (UniqueFd(::open(file.constData(), O_RDWR)).valid())
        QSKIP("this file system lets the process write to a read-only file");

    try {
        writeTag(path(), titled("Changed"));
        QFAIL("writeTag raised no error for a read-only file");
    } catch (const FileError& error) {
        // The error must come from opening the file, before a byte could be written.
        QCOMPARE(error.failure().action, PathAction::OpenMp3);
        QCOMPARE(error.failure().cause, PathCause::System);
        // Linux reports the immutable flag as EPERM and missing permission bits as EACCES.
        QCOMPARE(error.failure().error, immutable ? EPERM : EACCES);
    }
    QCOMPARE(get(), bytes);
    // Reading still works with mode 0444, so this picks out the tagged row; wiping is checked
    // there alone.
    if (readTag(path()))
        QVERIFY_THROWS_EXCEPTION(FileError, wipeTag(path()));
    QCOMPARE(get(), bytes);
}

void TestId3v1::failedAppendIsCutOff_data() {
    QTest::addColumn<int>("room"); // bytes the file may still grow by
    // A full append needs 129 bytes. The rows stop it before the marker, right after the marker,
    // and 49 bytes into the block.
    QTest::newRow("no room") << 0;
    QTest::newRow("room for the marker") << 1;
    QTest::newRow("room for part of the block") << 50;
}

// An append that stops part way, here at the process's file size limit, raises the system's
// cause, and what it wrote is cut off again: the file keeps its bytes.
void TestId3v1::failedAppendIsCutOff() {
    QFETCH(int, room);
    const QByteArray sound = audio(3000);
    put(sound);
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    // A copy of both limits for the guard; below, just the soft limit is lowered, which an
    // ordinary process may raise again up to the hard one.
    const rlimit before = limit;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN); // EFBIG instead of the signal
    // The limit is an absolute file size, not an amount to add: 3000 + 50 stops writing at byte
    // 3050. The sound has to be in place before this.
    limit.rlim_cur = static_cast<rlim_t>(sound.size() + room);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    // Limit and signal handling belong to the whole process, so without this the following rows
    // would inherit them.
    const auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldSignal);
    });
    try {
        writeTag(path(), titled("New title"));
        QFAIL("writeTag appended past the file size limit");
    } catch (const FileError& error) {
        QCOMPARE(error.failure().action, PathAction::WriteMp3);
        QCOMPARE(error.failure().error, EFBIG);
    }
    QCOMPARE(get(), sound);
}

QTEST_APPLESS_MAIN(TestId3v1)
#include "test_id3v1.moc"
