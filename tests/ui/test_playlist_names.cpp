// File names the playlist must carry as the file system stores them: names that are not
// valid UTF-8, and names that cannot stand on a playlist line.
#include "playlist_fixture.h"

#include "core/unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Creates an MP3 file of `seconds` under a name given as raw bytes.
std::string RawMp3(const Playlist& p, const QByteArray& name, int seconds) {
    const std::string path =
        QFile::encodeName(p.music.path()).toStdString() + '/' + name.toStdString();
    const UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (!fd.valid() || ::write(fd.get(), "\xFF\xFB\x90", 3) != 3 ||
        ::ftruncate(fd.get(), seconds * 16000) != 0)
        qFatal("cannot create %s", path.c_str());
    return path;
}

QByteArray Bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

} // namespace

class TestPlaylistNames : public QObject {
    Q_OBJECT
  private slots:
    // "café.mp3" written by an old system in Latin-1: shown with a replacement character,
    // but the bytes go unchanged from the browser to the playlist file and the player.
    void latin1NameFromBrowserToPlayer() {
        Playlist p;
        const std::string path = RawMp3(p, "caf\xE9.mp3", 5);
        p.Add(QStringLiteral("caf\uFFFD.mp3"));
        QCOMPARE(p.form->playlist().paths(), std::vector<std::string>{path});
        QCOMPARE(p.Panel(1), QString("00:05"));

        const QString saved = p.Path("saved.m3u");
        p.dialogs.answers.push_back(saved);
        p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
        QCOMPARE(ReadAll(saved), Bytes(path) + "\r\n");

        p.Open(saved);
        QCOMPARE(p.form->playlist().paths(), std::vector<std::string>{path});
        QCOMPARE(p.Panel(1), QString("00:05"));

        p.Click(partOf<QPushButton>(p.form, "playButton"));
        QCOMPARE(ReadAll(p.Temporary()), Bytes(path) + "\r\n");
        p.Select(QStringLiteral("caf\uFFFD.mp3"));
        p.Click(partOf<QPushButton>(p.form, "playNowButton"));
        QCOMPARE(p.launcher.started.back(), (std::vector<std::string>{Player.toStdString(), path}));
        QVERIFY(p.messages.shown.empty());
        ::unlink(path.c_str()); // QTemporaryDir cannot remove a name it cannot decode
    }

    void unwritableNamesAreLeftOut_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("line feed") << QByteArray("two\nlines.mp3");
        QTest::newRow("carriage return") << QByteArray("two\rlines.mp3");
        QTest::newRow("Ctrl-Z") << QByteArray("end\x1A.mp3");
    }
    // Such an entry would come back split or cut: Save As and Play write the others and
    // name it in one message.
    void unwritableNamesAreLeftOut() {
        QFETCH(QByteArray, name);
        Playlist p;
        const QString good = p.Mp3("good.mp3", 3);
        const std::string bad = RawMp3(p, name, 4);
        p.Add("good.mp3");
        p.Add(QFile::decodeName(name));
        QCOMPARE(p.form->playlist().entryCount(), 2);

        const QString saved = p.Path("saved.m3u");
        p.dialogs.answers.push_back(saved);
        p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
        QCOMPARE(ReadAll(saved), QFile::encodeName(good) + "\r\n");
        QCOMPARE(p.messages.shown.size(), std::size_t{1});
        QVERIFY(p.messages.shown[0].text.startsWith("1 file(s) were left out"));

        p.Click(partOf<QPushButton>(p.form, "playButton"));
        QCOMPARE(ReadAll(p.Temporary()), QFile::encodeName(good) + "\r\n");
        QCOMPARE(p.messages.shown.size(), std::size_t{2});
        QCOMPARE(p.launcher.started.size(), std::size_t{1});
    }
};

QTEST_MAIN(TestPlaylistNames)
#include "test_playlist_names.moc"
