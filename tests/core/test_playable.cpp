/*
 * Checks what is reported when a chosen file or playlist has nothing to play, and that nothing is
 * reported when it has. The playlists are written once into a temporary folder, and the rows name
 * them through a placeholder that is replaced by the folder's path just before the call. A
 * separate test covers a playlist whose reading fails, where the system's error must come through
 * as well.
 */
#include "core/playable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

class TestPlayable : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // The file is closed when it goes out of scope, so its bytes are on disk before a test looks
    // at it.
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private slots:
    void initTestCase() {
        // This must come first, because opening a file for writing does not create its folder.
        QDir(dir_.path()).mkpath("music");
        write("music/song.mp3", "ID3");
        // The entry that exists stands between two missing ones, so looking at only the first or
        // the last entry would give the wrong answer.
        write("one of three.m3u", "/no/such.mp3\r\nmusic/song.mp3\r\n/gone.mp3\r\n");
        write("none left.m3u", "#EXTM3U\r\n/no/such.mp3\r\nmusic/gone.mp3\r\n");
        write("comments only.m3u", "#EXTM3U\r\n#EXTINF:10,x\r\n\r\n");
        write("stream.m3u", "http://radio.example/stream\r\n");
        write("SHOUTING.M3U", "/no/such.mp3\r\n");
        // The text is the same as in SHOUTING.M3U, so only the ending of the name can make the two
        // results differ.
        write("not a list.txt", "/no/such.mp3\r\n");
    }

    // `path` relative to the test folder, written as "%D/..."; `why` is -1 when the
    // path has something to play.
    void whyUnplayable_data() {
        using Why = Unplayable::Why;
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("why");
        // The reason travels as an int so that -1, which is none of the reasons, can stand for
        // "something to play".
        const auto row = [](const char* name, const char* path, int why) {
            QTest::newRow(name) << QString(path) << why;
        };
        row("nothing set", "", int(Why::NothingSet));
        row("an MP3 file", "%D/music/song.mp3", -1);
        row("a missing MP3 file", "%D/music/gone.mp3", int(Why::FileMissing));
        row("a missing playlist", "%D/gone.m3u", int(Why::PlaylistMissing));
        row("one relative entry of three exists", "%D/one of three.m3u", -1);
        row("no entry exists", "%D/none left.m3u", int(Why::NoEntryExists));
        row("no entries at all", "%D/comments only.m3u", int(Why::PlaylistEmpty));
        row("a stream cannot be looked at", "%D/stream.m3u", -1);
        row("an upper-case playlist name", "%D/SHOUTING.M3U", int(Why::NoEntryExists));
        row("other files only need to exist", "%D/not a list.txt", -1);
    }
    void whyUnplayable() {
        QFETCH(QString, path);
        QFETCH(int, why);
        path.replace("%D", dir_.path());
        const std::optional<Unplayable> found = ::whyUnplayable(path.toStdString());
        QCOMPARE(found ? int(found->why) : -1, why);
        if (found)
            QCOMPARE(QString::fromStdString(found->path), path);
    }

    // A playlist that cannot be read hands on the failed read: the file and the cause.
    void unreadablePlaylist() {
        const QString path = dir_.filePath("folder.m3u");
        // A folder with a playlist's name exists but cannot be read as a file. This fails with
        // EISDIR even for root, whom permission bits would not stop.
        QDir(dir_.path()).mkpath("folder.m3u");
        const std::optional<Unplayable> found = ::whyUnplayable(path.toStdString());
        QVERIFY(found);
        QCOMPARE(int(found->why), int(Unplayable::Why::PlaylistUnread));
        QCOMPARE(QString::fromStdString(found->readFailure.path), path);
        QCOMPARE(found->readFailure.cause, PathCause::System);
        QCOMPARE(found->readFailure.error, EISDIR);
    }
};

QTEST_APPLESS_MAIN(TestPlayable)
#include "test_playable.moc"
