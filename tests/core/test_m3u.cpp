/*
 * Checks reading, judging, resolving and writing M3U playlists, and the whole-file functions
 * beneath them. The tables feed raw bytes to one function at a time. Later tests join them:
 * entries are split into writable and refused, formatted, written to a temporary file, read back
 * and parsed. The error tests compare exact messages and count the process's open descriptors
 * before and after, so a file left open after a failure shows up.
 */
#include "core/m3u.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <filesystem>
#include <iterator>
#include <stdexcept>

namespace {

// Names are compared as bytes and not as QString, since a playlist may hold names that aren't
// UTF-8 and decoding would alter them.
QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

QByteArrayList ToList(const std::vector<std::string>& lines) {
    QByteArrayList list;
    for (const std::string& line : lines)
        list << Bytes(line);
    return list;
}

std::vector<std::string> FromList(const QByteArrayList& list) {
    std::vector<std::string> lines;
    for (const QByteArray& line : list)
        lines.push_back(line.toStdString());
    return lines;
}

// Counts the entries of /proc/self/fd, so it needs Linux. The listing holds a descriptor of its
// own while it runs, which makes the number one too high; compare two results and don't read one
// alone.
int OpenDescriptorCount() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// Runs `call` and gives the message of the runtime_error it throws, or "no error" if it returns,
// so a missing exception shows as a plain text difference. Other exceptions, such as
// std::invalid_argument, which is a logic_error, pass through.
template <typename Call> QString ErrorOf(Call call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
    return "no error";
}

} // namespace

class TestM3u : public QObject {
    Q_OBJECT
  private slots:
    void readsEntries_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArrayList>("entries");

        const QByteArrayList ab{"/m/a.mp3", "/m/b.mp3"};
        QTest::newRow("CR LF after each line") << QByteArray("/m/a.mp3\r\n/m/b.mp3\r\n") << ab;
        QTest::newRow("no end after the last line") << QByteArray("/m/a.mp3\r\n/m/b.mp3") << ab;
        QTest::newRow("LF only") << QByteArray("/m/a.mp3\n/m/b.mp3\n") << ab;
        QTest::newRow("lone CR") << QByteArray("/m/a.mp3\r/m/b.mp3\r") << ab;
        // CR, LF and CR LF may follow one another in any mix here, because the empty lines between
        // them are dropped: "a", "b" and "c" remain however CR CR LF is divided.
        QTest::newRow("mixed ends, CR CR LF, LF CR")
            << QByteArray("a\r\r\nb\n\rc") << QByteArrayList{"a", "b", "c"};
        QTest::newRow("Ctrl-Z after the second line")
            << QByteArray("/m/a.mp3\r\n/m/b.mp3\r\n\x1a/m/c.mp3\r\n") << ab;
        // The part before the Ctrl-Z is still an entry, "/m/b.mp3"; ".old" and the whole third
        // line are lost.
        QTest::newRow("Ctrl-Z ends the line it stands in")
            << QByteArray("/m/a.mp3\r\n/m/b.mp3\x1a.old\r\n/m/c.mp3\r\n") << ab;
        QTest::newRow("Ctrl-Z first") << QByteArray("\x1a/m/a.mp3\r\n") << QByteArrayList{};
        QTest::newRow("empty file") << QByteArray() << QByteArrayList{};
        QTest::newRow("line ends only") << QByteArray("\r\n\n\r\r\n") << QByteArrayList{};
        QTest::newRow("empty lines skipped")
            << QByteArray("\r\n/m/a.mp3\r\n\r\n\n/m/b.mp3\r\n\r\n") << ab;
        QTest::newRow("extended M3U lines skipped")
            << QByteArray("#EXTM3U\n#EXTINF:225,Artist - Title\n/m/a.mp3\n# note\n/m/b.mp3\n")
            << ab;
        QTest::newRow("# inside a line belongs to it")
            << QByteArray("/m/a#1.mp3\n") << QByteArrayList{"/m/a#1.mp3"};
        // Nothing is trimmed: blanks and tabs can belong to a file name. The blank before "#"
        // therefore makes that line an entry, and "sub/b.mp3" stays relative until resolveM3uEntry
        // gets it.
        QTest::newRow("lines used as written")
            << QByteArray("  /m/Spaced Name.MP3\t \r\n #not a comment\r\nsub/b.mp3")
            << QByteArrayList{"  /m/Spaced Name.MP3\t ", " #not a comment", "sub/b.mp3"};
        QTest::newRow("UTF-8 and other bytes pass through")
            << QByteArray("/m/Réveil ♫.mp3\n/m/\xff\x01.mp3\n")
            << QByteArrayList{"/m/Réveil ♫.mp3", "/m/\xff\x01.mp3"};
        QTest::newRow("byte-order mark before the first line")
            << QByteArray("\xEF\xBB\xBF/m/a.mp3\r\n/m/b.mp3\r\n") << ab;
        // The same three bytes on a later line are part of the name and stay.
        QTest::newRow("byte-order mark only at the very start")
            << QByteArray("/m/a.mp3\n\xEF\xBB\xBF/m/b.mp3\n")
            << QByteArrayList{"/m/a.mp3", "\xEF\xBB\xBF/m/b.mp3"};
        // Scheme and "localhost" match in either case, and one slash after "file:" is enough.
        // Escapes are decoded once: "%2f" becomes a slash and "%25y" becomes "%y".
        QTest::newRow("file URLs read as local paths")
            << QByteArray("file:///home/a/My%20Song.mp3\r\n"
                          "file://localhost/m/b%2fc.mp3\r\n"
                          "FILE://LocalHost/m/%C3%A9t%c3%a9.mp3\n"
                          "file:/m/x%25y.mp3\n")
            << QByteArrayList{"/home/a/My Song.mp3", "/m/b/c.mp3", "/m/été.mp3", "/m/x%y.mp3"};
        // The escape yields the single byte E9, not its two-byte UTF-8 form, so the path matches
        // the name on disk.
        QTest::newRow("file URL escapes for non-UTF-8 bytes")
            << QByteArray("file:///m/caf%E9.mp3\n") << QByteArrayList{"/m/caf\xe9.mp3"};
        // In "%4.mp3" the second character is a dot, so the percent sign is kept as it stands; the
        // line is still read as a file URL.
        QTest::newRow("file URL: a % without two hex digits stays")
            << QByteArray("file:///m/100%.mp3\nfile:///m/%zz%4.mp3")
            << QByteArrayList{"/m/100%.mp3", "/m/%zz%4.mp3"};
        // In turn: another scheme, another host, no absolute path, an escape that would put a NUL
        // into the path, and no path at all.
        QTest::newRow("URLs that name no local file stay as written")
            << QByteArray("http://radio.example/a%20b.mp3\nfile://server/share/a.mp3\n"
                          "file:relative.mp3\nfile:///m/%00.mp3\nfile://localhost\n")
            << QByteArrayList{"http://radio.example/a%20b.mp3", "file://server/share/a.mp3",
                              "file:relative.mp3", "file:///m/%00.mp3", "file://localhost"};
        // The line has 3 + 5000 + 4 = 5007 bytes, more than Linux's PATH_MAX of 4096. parseM3u
        // returns it whole; judging the length is left to canBePath.
        const QByteArray longLine = "/m/" + QByteArray(5000, 'x') + ".mp3";
        QTest::newRow("long line") << longLine + "\r\n" << QByteArrayList{longLine};
    }
    void readsEntries() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArrayList, entries);
        QCOMPARE(ToList(parseM3u(bytes.toStdString())), entries);
    }

    void tellsTextFromBinary_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        // QByteArray's constructor from a plain literal stops at the first NUL. Taking the array
        // by reference keeps its length N, and N - 1 leaves out the closing NUL.
        const auto bytes = []<std::size_t N>(const char(&literal)[N]) {
            return QByteArray(literal, N - 1);
        };
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("UTF-8 with a byte-order mark and a header")
            << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n/m/R\xC3\xA9veil \xE2\x99\xAB.mp3\r\n") << true;
        QTest::newRow("Latin-1 and Windows-1252, no header")
            << QByteArray("/m/caf\xE9 \x80\x93\x9F\xFF.mp3\n") << true;
        // Ten Ctrl-Z bytes pass although nine stray control bytes further down don't, so this
        // padding isn't counted as stray.
        QTest::newRow("tabs, lone CRs and Ctrl-Z padding")
            << QByteArray("/m/a\tb.mp3\r/m/c.mp3\r\n\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A")
            << true;
        // Eight low control bytes, 01 to 07 and 1B, spread over the names are still accepted, and
        // so is the 7F beside them.
        QTest::newRow("a few stray control bytes in names")
            << QByteArray("/m/\xFF\x01.mp3\n/m/\x1B[1m.mp3\n/m/\x7F\x02\x03\x04\x05\x06\x07.mp3\n")
            << true;
        QTest::newRow("NUL at the start") << bytes("\0/m/a.mp3\n") << false;
        // The NUL has index 4095, the last of the first 4096 bytes. In the next row it has index
        // 4096 and is no longer seen.
        QTest::newRow("NUL as the last byte looked at")
            << QByteArray(4095, 'a') + QByteArray(1, '\0') << false;
        QTest::newRow("NUL past the first 4 KiB") << QByteArray(4096, 'a') + bytes("\0") << true;
        // The NUL counts here even though parseM3u stops reading at the Ctrl-Z before it.
        QTest::newRow("NUL after a Ctrl-Z") << bytes("/m/a.mp3\r\n\x1A\0\0") << false;
        // 01 to 08 make eight and 0E is the ninth, one more than in the row of stray bytes that
        // passes.
        QTest::newRow("nine stray control bytes")
            << QByteArray("/m/\x01\x02\x03\x04\x05\x06\x07\x08\x0E.mp3\n") << false;
        QTest::newRow("PNG") << bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR") << false;
        // Without a NUL, the 400 control bytes have to give the file away.
        QTest::newRow("MP3 frames without a NUL")
            << QByteArray("\xFF\xFB\x90\x64") + QByteArray(400, '\x11') << false;
        // ASCII characters in UTF-16 carry a zero byte, so such text is refused as binary.
        QTest::newRow("UTF-16") << bytes("\xFF\xFE/\0m\0/\0a\0") << false;
    }
    void tellsTextFromBinary() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(isM3uText(bytes.toStdString()), text);
    }

    void tellsWhatCanBeAPath_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("path");
        QTest::newRow("a path") << QByteArray("/m/a.mp3") << true;
        // PATH_MAX includes the closing NUL, which leaves PATH_MAX - 1 bytes for the path itself.
        QTest::newRow("PATH_MAX - 1 bytes") << QByteArray(PATH_MAX - 1, 'a') << true;
        QTest::newRow("PATH_MAX bytes") << QByteArray(PATH_MAX, 'a') << false;
        QTest::newRow("5 MB") << QByteArray(5 << 20, 'a') << false;
        // The length 10 is given by hand, 4 + 1 + 5, because the literal would otherwise end at
        // its NUL. System calls would cut the path there too and reach another file.
        QTest::newRow("a NUL") << QByteArray("/m/a\0b.mp3", 10) << false;
    }
    void tellsWhatCanBeAPath() {
        QFETCH(QByteArray, line);
        QFETCH(bool, path);
        QCOMPARE(canBePath(line.toStdString()), path);
    }

    void resolvesEntries_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("playlist");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("absolute line unchanged")
            << QByteArray("/m/a.mp3") << QByteArray("/lists/x.m3u") << QByteArray("/m/a.mp3");
        QTest::newRow("file beside the playlist")
            << QByteArray("a.mp3") << QByteArray("/lists/x.m3u") << QByteArray("/lists/a.mp3");
        QTest::newRow("file below the playlist")
            << QByteArray("sub/a.mp3") << QByteArray("/lists/x.m3u")
            << QByteArray("/lists/sub/a.mp3");
        // The ".." is kept and not folded away: if "/lists" is a symbolic link, "/lists/../m" and
        // "/m" can be different places.
        QTest::newRow("file above the playlist")
            << QByteArray("../m/a.mp3") << QByteArray("/lists/x.m3u")
            << QByteArray("/lists/../m/a.mp3");
        QTest::newRow("playlist in the root")
            << QByteArray("a.mp3") << QByteArray("/x.m3u") << QByteArray("/a.mp3");
        QTest::newRow("relative playlist path")
            << QByteArray("a.mp3") << QByteArray("lists/x.m3u") << QByteArray("lists/a.mp3");
        // Without a slash in the playlist's path there is no directory to put in front, and the
        // line stays as it is.
        QTest::newRow("playlist in the current directory")
            << QByteArray("a.mp3") << QByteArray("x.m3u") << QByteArray("a.mp3");
        QTest::newRow("blanks kept")
            << QByteArray(" a.mp3") << QByteArray("/l/x.m3u") << QByteArray("/l/ a.mp3");
        // Joined like the others, an empty line would become "/l/", a directory; empty has to keep
        // meaning no entry.
        QTest::newRow("empty line stays empty")
            << QByteArray() << QByteArray("/l/x.m3u") << QByteArray();
    }
    void resolvesEntries() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, playlist);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bytes(resolveM3uEntry(line.toStdString(), playlist.toStdString())), expected);
    }

    void writesOneLinePerEntry_data() {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("three entries") << QByteArrayList{"/m/a.mp3", "/m/b b.mp3", "/m/Réveil.mp3"}
                                       << QByteArray("/m/a.mp3\r\n/m/b b.mp3\r\n/m/Réveil.mp3\r\n");
        // The empty line holds the place of the entry in the file, but parseM3u skips it, so
        // reading back gives two entries.
        QTest::newRow("vanished entry gives an empty line")
            << QByteArrayList{"/m/a.mp3", "", "/m/c.mp3"}
            << QByteArray("/m/a.mp3\r\n\r\n/m/c.mp3\r\n");
        QTest::newRow("single empty entry") << QByteArrayList{""} << QByteArray("\r\n");
        QTest::newRow("no entries") << QByteArrayList{} << QByteArray();
    }
    void writesOneLinePerEntry() {
        QFETCH(QByteArrayList, lines);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(formatM3u(FromList(lines))), bytes);
    }

    // Refused are the bytes at which parseM3u ends a line or the whole list: LF, CR and Ctrl-Z.
    // Written into a name, they would come back as a different entry.
    void refusesEntriesItCannotWrite_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("writable");
        QTest::newRow("plain") << QByteArray("/m/a.mp3") << true;
        QTest::newRow("empty (a vanished entry)") << QByteArray() << true;
        QTest::newRow("blanks, tab, # and other control bytes")
            << QByteArray("/m/ #a\t\x01\x7f.mp3") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("/m/caf\xe9.mp3") << true;
        QTest::newRow("LF") << QByteArray("/m/a\nb.mp3") << false;
        QTest::newRow("CR") << QByteArray("/m/a\rb.mp3") << false;
        QTest::newRow("CR LF at the end") << QByteArray("/m/a.mp3\r\n") << false;
        QTest::newRow("Ctrl-Z") << QByteArray("/m/a\x1a.mp3") << false;
    }
    void refusesEntriesItCannotWrite() {
        QFETCH(QByteArray, entry);
        QFETCH(bool, writable);
        QCOMPARE(isWritableM3uEntry(entry.toStdString()), writable);
        // A good entry stands first, so formatM3u has to check beyond the first one, and one bad
        // entry makes the whole call throw instead of giving part of a list.
        const std::vector<std::string> lines{"/m/first.mp3", entry.toStdString()};
        if (writable)
            QCOMPARE(Bytes(formatM3u(lines)), "/m/first.mp3\r\n" + entry + "\r\n");
        else
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formatM3u(lines));
    }

    // Both halves keep the order of the input. The empty entry counts as writable, and the
    // writable half can go to formatM3u without an exception.
    void splitsWritableFromRefusedEntries() {
        const M3uEntrySplit split = splitWritableM3uEntries(
            {"/m/a.mp3", "/m/two\nlines.mp3", "", "/m/b.mp3", "/m/end\x1a.mp3", "/m/cr\r.mp3"});
        QCOMPARE(ToList(split.writable), (QByteArrayList{"/m/a.mp3", "", "/m/b.mp3"}));
        QCOMPARE(ToList(split.refused),
                 (QByteArrayList{"/m/two\nlines.mp3", "/m/end\x1a.mp3", "/m/cr\r.mp3"}));
        QCOMPARE(Bytes(formatM3u(split.writable)), QByteArray("/m/a.mp3\r\n\r\n/m/b.mp3\r\n"));
    }

    // Goes through format, write, read and parse with 300 UTF-8 names and two that aren't valid
    // UTF-8. The entries must not be empty here, since parsing would drop them and the lists would
    // differ.
    void fileRoundTrip() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("reveillo.m3u").toStdString();
        std::vector<std::string> lines;
        for (int i = 0; i < 300; ++i)
            lines.push_back("/music/Song " + std::to_string(i) + " é.mp3");
        lines.push_back("/music/caf\xe9.mp3"); // Latin-1, not UTF-8
        lines.push_back("/music/\x80\xff\xc3.mp3");
        writeWholeFile(path, formatM3u(lines));
        QCOMPARE(ToList(parseM3u(readWholeFile(path))), ToList(lines));
    }

    void wholeFilesKeepEveryByteAndTruncate() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string path = dir.filePath("bytes").toStdString();
        // A long file comes first, so that writing 256 bytes over it would leave a tail of "o" if
        // the old content weren't cut off.
        writeWholeFile(path, std::string(100000, 'o'));
        std::string all;
        // The counter is an int because an unsigned char can't reach 256 and the loop wouldn't
        // end. The run covers NUL, CR, LF and Ctrl-Z, which the file functions must not treat
        // specially.
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
        writeWholeFile(path, all);
        QCOMPARE(Bytes(readWholeFile(path)), Bytes(all));
        writeWholeFile(path, "");
        QCOMPARE(QFileInfo(QString::fromStdString(path)).size(), qint64{0});
    }

    void fileErrorsNameFileAndCause() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::string missing = dir.filePath("missing.m3u").toStdString();
        const std::string inGone = dir.filePath("gone/list.m3u").toStdString();
        const std::string directory = dir.path().toStdString();
        // Counted after the temporary directory is set up, so that the four failing calls alone
        // lie between the two counts.
        const int before = OpenDescriptorCount();

        QCOMPARE(
            ErrorOf([&] { readWholeFile(missing); }),
            QString::fromStdString("Unable to open " + missing + ": No such file or directory"));
        // Linux lets a directory be opened for reading and fails at the first read. This is the
        // case here in which a descriptor is already open when the error comes.
        QCOMPARE(ErrorOf([&] { readWholeFile(directory); }),
                 QString::fromStdString("Unable to read " + directory + ": Is a directory"));
        QCOMPARE(
            ErrorOf([&] { writeWholeFile(inGone, "x\r\n"); }),
            QString::fromStdString("Unable to create " + inGone + ": No such file or directory"));
        // Opening a directory for writing fails at once, hence "create" in the message and not
        // "write".
        QCOMPARE(ErrorOf([&] { writeWholeFile(directory, "x\r\n"); }),
                 QString::fromStdString("Unable to create " + directory + ": Is a directory"));
        QCOMPARE(OpenDescriptorCount(), before);
    }

    // /dev/full opens normally and then refuses data with "No space left on device", which reaches
    // the error path after a successful open. Where the device is absent, the test is skipped.
    void writeErrorAfterOpeningClosesTheFile() {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full to make a write fail after the file was opened");
        const int before = OpenDescriptorCount();
        QCOMPARE(ErrorOf([] { writeWholeFile("/dev/full", "/m/a.mp3\r\n"); }),
                 QString("Unable to write to /dev/full: No space left on device"));
        QCOMPARE(OpenDescriptorCount(), before);
    }
};

QTEST_APPLESS_MAIN(TestM3u)
#include "test_m3u.moc"
