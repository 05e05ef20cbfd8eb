// The main window's playlist: Add, Remove and the file information of the file selected in the
// browser, driven on the real window with stand-in services.
#include "playlist_fixture.h"

class TestPlaylist : public QObject {
    Q_OBJECT
  private slots:
    void panelTexts_data();
    void panelTexts();
    void addShowsTagOrFileName_data();
    void addShowsTagOrFileName();
    void addSumsTimesAndAllowsDuplicates();
    void addWithoutSelectionOrReadableFile();
    void doubleClickSelectsThenAdds();
    void removeKeepsPairs();
    void removeLastAndNothingSelected();
    void removeOfVanishedFileKeepsTotal();
    void fileInformation_data();
    void fileInformation();
};

void TestPlaylist::panelTexts_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("total");
    QTest::newRow("62:05") << 3725 << "62:05";
    QTest::newRow("10:00") << 600 << "10:00";
    QTest::newRow("00:59") << 59 << "00:59";
    QTest::newRow("00:00") << 0 << "00:00";
    QTest::newRow("1000 minutes") << 60000 << "1000:00";
}

void TestPlaylist::panelTexts() {
    QFETCH(int, seconds);
    QFETCH(QString, total);
    QCOMPARE(totalText(seconds), total);
    QCOMPARE(countText(3), QStringLiteral("3 file(s) in playlist"));
}

void TestPlaylist::addShowsTagOrFileName_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("tag") << Id3v1Block("Song", "Band") << "\"Song\" by Band";
    QTest::newRow("no tag") << QByteArray() << "track one.mp3";
    QTest::newRow("30 + 30 characters") << Id3v1Block(QByteArray(30, 'T'), QByteArray(30, 'A'))
                                        << '"' + QString(30, 'T') + "\" by " + QString(30, 'A');
    QTest::newRow("Latin-1 title") << Id3v1Block("Caf\xE9", "Band") << "\"Caf\u00E9\" by Band";
}

void TestPlaylist::addShowsTagOrFileName() {
    QFETCH(QByteArray, tag);
    QFETCH(QString, name);
    Playlist p;
    const QString path = p.Mp3("track one.mp3", 225, tag);
    p.Add("track one.mp3");
    QCOMPARE(p.DisplayNames(), QStringList{name});
    QCOMPARE(FullNames(p.form), QStringList{path});
    QCOMPARE(p.form->playlist().entryCount(), 1);
    QCOMPARE(p.form->playlist().totalSeconds(), 225);
    QCOMPARE(p.Panel(0), QStringLiteral("1 file(s) in playlist"));
    QCOMPARE(p.Panel(1), QStringLiteral("03:45"));
    QCOMPARE(p.messages.shown.size(), 0u);
}

void TestPlaylist::addSumsTimesAndAllowsDuplicates() {
    Playlist p;
    p.Tagged("fifty.mp3", 50 * 60);
    p.Mp3("twelve.mp3", 12 * 60 + 5);
    p.Add("fifty.mp3");
    p.Add("twelve.mp3");
    QCOMPARE(p.Panel(0), QStringLiteral("2 file(s) in playlist"));
    QCOMPARE(p.Panel(1), QStringLiteral("62:05"));
    p.Add("twelve.mp3");
    QCOMPARE(p.DisplayNames(), (QStringList{"\"Song\" by Band", "twelve.mp3", "twelve.mp3"}));
    QCOMPARE(p.form->playlist().entryCount(), 3);
    QCOMPARE(p.form->playlist().totalSeconds(), 50 * 60 + 2 * (12 * 60 + 5));
    QVERIFY(p.Paired());
}

void TestPlaylist::addWithoutSelectionOrReadableFile() {
    Playlist p;
    p.Mp3("song.mp3", 10);
    p.Select("none");
    p.Click(partOf<QPushButton>(p.form, "addButton"));
    QCOMPARE(p.form->playlist().entryCount(), 0);
    QVERIFY(p.DisplayNames().isEmpty());
    QCOMPARE(p.messages.shown.size(), 0u);

    // Too short for a tag: the probe fails, the error box shows, nothing half-added.
    p.WriteFile(p.Path("short.mp3"), QByteArray(100, 'x'));
    p.Select("short.mp3"); // the file information fails the same way
    QCOMPARE(p.messages.shown.size(), 1u);
    p.messages.shown.clear();
    p.Click(partOf<QPushButton>(p.form, "addButton"));
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QVERIFY(p.messages.shown[0].text.endsWith('.'));
    QCOMPARE(p.form->playlist().entryCount(), 0);
    QVERIFY(p.Paired());
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
}

void TestPlaylist::doubleClickSelectsThenAdds() {
    Playlist p;
    p.Mp3("first.mp3", 10);
    p.Tagged("second.mp3", 225);
    partOf<FileListBox>(p.form, "fileList")->setDirectory(p.music.path());
    FileListBox* files = partOf<FileListBox>(p.form, "fileList");
    const QModelIndex item = files->model()->index(files->findRow("second.mp3"), 0);
    // What the window system delivers for a double click: press, release, double click, release.
    const QPoint where = files->visualRect(item).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(p.Panel(2), QStringLiteral("\"Song\" by Band - 03:45 44khz 128kBit/s "));
    QCOMPARE(p.DisplayNames(), QStringList{"\"Song\" by Band"});
    QCOMPARE(p.form->playlist().entryCount(), 1);
}

void TestPlaylist::removeKeepsPairs() {
    Playlist p;
    const QString a = p.Mp3("a.mp3", 1), b = p.Mp3("b.mp3", 20), c = p.Tagged("c.mp3", 300);
    p.Add("a.mp3");
    p.Add("b.mp3");
    p.Add("c.mp3");
    p.SelectEntry(1);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.DisplayNames(), (QStringList{"a.mp3", "\"Song\" by Band"}));
    QCOMPARE(FullNames(p.form), (QStringList{a, c}));
    QCOMPARE(p.Panel(0), QStringLiteral("2 file(s) in playlist"));
    QCOMPARE(p.Panel(1), QStringLiteral("05:01"));
    QCOMPARE(partOf<PlaylistList>(p.form, "playlistList")->selectedRow(), -1);
}

void TestPlaylist::removeLastAndNothingSelected() {
    Playlist p;
    p.Mp3("a.mp3", 75);
    p.Add("a.mp3");
    p.Add("a.mp3");
    // Nothing selected: nothing changes.
    partOf<PlaylistList>(p.form, "playlistList")->clearSelection();
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.form->playlist().entryCount(), 2);
    QCOMPARE(p.Panel(1), QStringLiteral("02:30"));
    for (int i = 0; i < 2; ++i) {
        p.SelectEntry(0);
        p.Click(partOf<QPushButton>(p.form, "removeButton"));
    }
    QVERIFY(FullNames(p.form).isEmpty());
    QCOMPARE(partOf<PlaylistList>(p.form, "playlistList")->entryCount(), 0);
    QCOMPARE(p.form->playlist().totalSeconds(), 0);
    QCOMPARE(p.Panel(0), QStringLiteral("0 file(s) in playlist"));
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
}

void TestPlaylist::removeOfVanishedFileKeepsTotal() {
    Playlist p;
    p.Mp3("gone.mp3", 30);
    p.Mp3("kept.mp3", 40);
    p.Add("gone.mp3");
    p.Add("kept.mp3");
    QFile::remove(p.Path("gone.mp3"));
    p.SelectEntry(0);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QCOMPARE(p.DisplayNames(), QStringList{"kept.mp3"});
    QVERIFY(p.Paired());
    QCOMPARE(p.form->playlist().totalSeconds(), 70);
    QCOMPARE(p.Panel(1), QStringLiteral("01:10"));
}

void TestPlaylist::fileInformation_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("select");
    QTest::addColumn<QString>("text");
    QTest::newRow("tag") << Id3v1Block("Title", "Artist") << "f.mp3"
                         << "\"Title\" by Artist - 03:45 44khz 128kBit/s ";
    QTest::newRow("no tag") << QByteArray() << "f.mp3"
                            << "does not contain a valid id3 tag - 03:45";
    QTest::newRow("nothing selected") << QByteArray() << ""
                                      << "";
}

void TestPlaylist::fileInformation() {
    QFETCH(QByteArray, tag);
    QFETCH(QString, select);
    QFETCH(QString, text);
    Playlist p;
    p.Mp3("f.mp3", 225, tag);
    p.Mp3("g.mp3", 5);
    p.Select("f.mp3");
    p.Select(select);
    QCOMPARE(p.Panel(2), text);

    // A file that vanished from under the browser: the error box, panel 2 keeps its text.
    p.Select("f.mp3");
    const QString before = p.Panel(2);
    QFile::remove(p.Path("g.mp3"));
    p.Select("g.mp3");
    QCOMPARE(p.Panel(2), before);
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
}

QTEST_MAIN(TestPlaylist)
#include "test_playlist.moc"
