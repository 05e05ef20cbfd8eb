/*
 * Checks how long one pass through an MP3 file or a playlist is reckoned to last. The files are
 * written once, before the first row runs, and the rows share them, so a test must leave them as
 * they are. Each row then asks for the length with its own limit of "enough" seconds, and an
 * answer that cannot be given is compared as -1.
 */
#include "core/pass_time.h"

#include "mp3_test_files.h"

#include <QDir>

namespace {

// A Layer III stream at 128 kbit/s: 16,000 bytes a second.
QByteArray seconds(int count) {
    // seconds(4) asks for 64,000 bytes, which play for 4 seconds at this rate; the expected sums
    // rest on it.
    return audio(count * 16000);
}

} // namespace

class TestPassTime : public Mp3FileTest {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(QDir(dir_.path()).mkpath("music"));
        put(seconds(4), "four.mp3");
        put(seconds(4), "music/four.mp3");
        put(seconds(30), "thirty.mp3");
        put("OggS" + QByteArray(4000, '\0'), "song.ogg");
        put("ID3", "stub.mp3");
        put("four.mp3\r\nmusic/four.mp3\r\n", "two.m3u");
        put("/no/such.mp3\r\n#EXTINF:4,x\r\ngone.mp3\r\nfour.mp3\r\n", "gaps.m3u");
        // Five files of 4 seconds make 20 before the stream is reached, so the limit a row passes
        // decides whether the stream matters.
        put(QByteArray("four.mp3\r\n").repeated(5) + "http://radio.example/\r\n", "five.m3u");
        put("four.mp3\r\nhttp://radio.example/\r\n", "stream.m3u");
        put("four.mp3\r\nsong.ogg\r\n", "ogg.m3u");
        put("gone.mp3\r\n", "dead.m3u");
        // The one playable entry stands just past the limit here, and exactly at it in just.m3u.
        put(QByteArray("gone.mp3\r\n").repeated(kMostPassEntries) + "four.mp3\r\n", "long.m3u");
        put(QByteArray("gone.mp3\r\n").repeated(kMostPassEntries - 1) + "four.mp3\r\n", "just.m3u");
    }

    // A file or playlist in the test folder, the seconds that are enough, and the pass's
    // seconds (-1: cannot be told).
    void passSeconds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("enough");
        QTest::addColumn<int>("expected");
        QTest::newRow("one 4-second file") << "four.mp3" << 20 << 4;
        QTest::newRow("a file longer than enough") << "thirty.mp3" << 20 << 30;
        QTest::newRow("two files, one relative to its folder") << "two.m3u" << 20 << 8;
        QTest::newRow("missing entries and comments add nothing") << "gaps.m3u" << 20 << 4;
        // The sum runs 4, 8, 12 and stops at the first value that reaches the limit: 12 for a
        // limit of 10 and also for 12. With 21 it stands at 20 when the stream comes up, so no
        // length can be told.
        QTest::newRow("the sum stops once it is enough") << "five.m3u" << 10 << 12;
        QTest::newRow("a stream after the sum is enough") << "five.m3u" << 12 << 12;
        QTest::newRow("a stream before the sum is enough") << "five.m3u" << 21 << -1;
        QTest::newRow("a stream entry") << "stream.m3u" << 20 << -1;
        QTest::newRow("a file of another kind") << "song.ogg" << 20 << -1;
        QTest::newRow("a file of another kind in a playlist") << "ogg.m3u" << 20 << -1;
        QTest::newRow("no frame header") << "stub.mp3" << 20 << -1;
        QTest::newRow("no entry exists") << "dead.m3u" << 20 << -1;
        QTest::newRow("a missing file") << "gone.mp3" << 20 << -1;
        QTest::newRow("a missing playlist") << "gone.m3u" << 20 << -1;
        QTest::newRow("too many entries looked at") << "long.m3u" << 20 << -1;
        QTest::newRow("the last entry looked at") << "just.m3u" << 20 << 4;
    }
    void passSeconds() {
        QFETCH(QString, name);
        QFETCH(int, enough);
        QFETCH(int, expected);
        // The leading :: is needed because this slot has the same name as the function under test
        // and would hide it.
        QCOMPARE(::passSeconds(path(name), enough).value_or(-1), expected);
    }
};

QTEST_GUILESS_MAIN(TestPassTime)
#include "test_pass_time.moc"
