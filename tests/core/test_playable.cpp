#include "core/playable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPlayable : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(dir_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private slots:
    void initTestCase() {
        QDir(dir_.path()).mkpath("music");
        write("music/song.mp3", "ID3");
        write("one of three.m3u", "/no/such.mp3\r\nmusic/song.mp3\r\n/gone.mp3\r\n");
        write("none left.m3u", "#EXTM3U\r\n/no/such.mp3\r\nmusic/gone.mp3\r\n");
        write("comments only.m3u", "#EXTM3U\r\n#EXTINF:10,x\r\n\r\n");
        write("stream.m3u", "http://radio.example/stream\r\n");
        write("SHOUTING.M3U", "/no/such.mp3\r\n");
        write("not a list.txt", "/no/such.mp3\r\n");
    }

    // `path` and `reason` relative to the test folder, written as "%D/...".
    void unplayableReason_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing set") << ""
                                     << "No playlist or MP3 file is set for this alarm";
        QTest::newRow("an MP3 file") << "%D/music/song.mp3"
                                     << "";
        QTest::newRow("a missing MP3 file") << "%D/music/gone.mp3"
                                            << "The file %D/music/gone.mp3 does not exist";
        QTest::newRow("a missing playlist") << "%D/gone.m3u"
                                            << "The playlist %D/gone.m3u does not exist";
        QTest::newRow("one relative entry of three exists") << "%D/one of three.m3u"
                                                            << "";
        QTest::newRow("no entry exists")
            << "%D/none left.m3u"
            << "None of the entries of the playlist %D/none left.m3u exists";
        QTest::newRow("no entries at all") << "%D/comments only.m3u"
                                           << "The playlist %D/comments only.m3u has no entries";
        QTest::newRow("a stream cannot be looked at") << "%D/stream.m3u"
                                                      << "";
        QTest::newRow("an upper-case playlist name")
            << "%D/SHOUTING.M3U"
            << "None of the entries of the playlist %D/SHOUTING.M3U exists";
        QTest::newRow("other files only need to exist") << "%D/not a list.txt"
                                                        << "";
    }
    void unplayableReason() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        path.replace("%D", dir_.path());
        reason.replace("%D", dir_.path());
        const std::optional<std::string> found = ::unplayableReason(path.toStdString());
        QCOMPARE(found ? QString::fromStdString(*found) : QString(""), reason);
    }

    // A playlist that cannot be read names itself and the cause.
    void unreadablePlaylist() {
        const QString path = dir_.filePath("folder.m3u");
        QDir(dir_.path()).mkpath("folder.m3u");
        const std::optional<std::string> found = ::unplayableReason(path.toStdString());
        QVERIFY(found);
        QVERIFY2(QString::fromStdString(*found).contains(path), found->c_str());
    }
};

QTEST_APPLESS_MAIN(TestPlayable)
#include "test_playable.moc"
