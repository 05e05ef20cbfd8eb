// The main window's playlist: Add, Remove, file information, Open, Save As, Save List, Play,
// Shuffle Play and Play Now, driven on the real window with stand-in services.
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
    void openReadsLines_data();
    void openReadsLines();
    void openListsSkippedLines();
    void openReplacesOrFails();
    void saveAndOpenRoundTrip();
    void saveWritesVanishedEntryAsEmptyLine();
    void saveListAsksOnlyForStartName();
    void playWritesTemporaryPlaylist();
    void shuffleWritesEachEntryOnce_data();
    void shuffleWritesEachEntryOnce();
    void shuffleIsUniform();
    void shuffleOfNothingAndAfterError();
    void playNow();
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
    QCOMPARE(TotalText(seconds), total);
    QCOMPARE(CountText(3), QStringLiteral("3 file(s) in playlist"));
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
    QListWidget* files = partOf<FileListBox>(p.form, "fileList");
    QListWidgetItem* item = files->findItems("second.mp3", Qt::MatchExactly).first();
    // What the window system delivers for a double click: press, release, double click, release.
    const QPoint where = files->visualItemRect(item).center();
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
    QVERIFY(partOf<QListWidget>(p.form, "playlistList")->selectedItems().isEmpty());
}

void TestPlaylist::removeLastAndNothingSelected() {
    Playlist p;
    p.Mp3("a.mp3", 75);
    p.Add("a.mp3");
    p.Add("a.mp3");
    // Nothing selected: nothing changes.
    partOf<QListWidget>(p.form, "playlistList")->clearSelection();
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.form->playlist().entryCount(), 2);
    QCOMPARE(p.Panel(1), QStringLiteral("02:30"));
    for (int i = 0; i < 2; ++i) {
        p.SelectEntry(0);
        p.Click(partOf<QPushButton>(p.form, "removeButton"));
    }
    QVERIFY(FullNames(p.form).isEmpty());
    QCOMPARE(partOf<QListWidget>(p.form, "playlistList")->count(), 0);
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

void TestPlaylist::openReadsLines_data() {
    // %a, %b: absolute paths of a.mp3 (tagged, 60 s) and b.mp3 (untagged, 30 s);
    // sub/c.mp3 (untagged, 5 s) lies below the playlist's directory.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("full");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("skipped");
    const QStringList ab{"Song A - by - Band A", "b.mp3"};
    const QStringList fullAb{"a.mp3", "b.mp3"};
    QTest::newRow("CR LF") << QByteArray("%a\r\n%b\r\n") << ab << fullAb << "01:30"
                           << QStringList{};
    QTest::newRow("no final line end")
        << QByteArray("%a\r\n%b") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("LF only") << QByteArray("%a\n%b\n") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("lone CR") << QByteArray("%a\r%b\r") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("Ctrl-Z") << QByteArray("%a\r\n%b\r\n\x1A%a\r\n") << ab << fullAb << "01:30"
                            << QStringList{};
    QTest::newRow("Ctrl-Z inside a line")
        << QByteArray("%a\r\n%b\x1A.mp3\r\n") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("empty lines and comments")
        << QByteArray("#EXTM3U\r\n\r\n#EXTINF:60,Band A - Song A\r\n%a\n\n\n%b") << ab << fullAb
        << "01:30" << QStringList{};
    QTest::newRow("relative lines")
        << QByteArray("b.mp3\r\nsub/c.mp3\r\n") << QStringList{"b.mp3", "c.mp3"}
        << QStringList{"b.mp3", "sub/c.mp3"} << "00:35" << QStringList{};
    QTest::newRow("dot and dot-dot lines")
        << QByteArray("sub/../b.mp3\r\n./sub/c.mp3\r\n") << QStringList{"b.mp3", "c.mp3"}
        << QStringList{"b.mp3", "sub/c.mp3"} << "00:35" << QStringList{};
    QTest::newRow("missing file in the middle") << QByteArray("%a\r\nmissing.mp3\r\n%b\r\n") << ab
                                                << fullAb << "01:30" << QStringList{"missing.mp3"};
    QTest::newRow("directory and short file")
        << QByteArray("sub\r\n%b\r\nshort.mp3\r\n") << QStringList{"b.mp3"} << QStringList{"b.mp3"}
        << "00:30" << QStringList{"sub", "short.mp3"};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << "00:00"
                                << QStringList{};
    QTest::newRow("same file twice") << QByteArray("%b\r\n%b\r\n") << QStringList{"b.mp3", "b.mp3"}
                                     << QStringList{"b.mp3", "b.mp3"} << "01:00" << QStringList{};
}

void TestPlaylist::openReadsLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QStringList, full);
    QFETCH(QString, total);
    QFETCH(QStringList, skipped);
    Playlist p;
    p.Tagged("a.mp3", 60, "Song A", "Band A");
    p.Mp3("b.mp3", 30);
    p.Mp3("sub/c.mp3", 5);
    p.WriteFile(p.Path("short.mp3"), "\xFF\xFB\x90 too short");
    bytes.replace("%a", p.Path("a.mp3").toUtf8()).replace("%b", p.Path("b.mp3").toUtf8());
    p.WriteFile(p.Path("list.m3u"), bytes);
    p.Open(p.Path("list.m3u"));

    QCOMPARE(p.DisplayNames(), names);
    QStringList expectedFull;
    for (const QString& name : full)
        expectedFull << p.Path(name);
    QCOMPARE(FullNames(p.form), expectedFull);
    QCOMPARE(p.Panel(0), QString::number(names.size()) + " file(s) in playlist");
    QCOMPARE(p.Panel(1), total);
    QVERIFY(p.Paired());
    if (skipped.isEmpty()) {
        QCOMPARE(p.messages.shown.size(), 0u);
    } else {
        QCOMPARE(p.messages.shown.size(), 1u);
        const QString text = p.messages.shown[0].text;
        QVERIFY2(
            text.startsWith(QString::number(skipped.size()) + " line(s) of " + p.Path("list.m3u")),
            qPrintable(text));
        for (const QString& line : skipped)
            QVERIFY2(text.split('\n').contains(line), qPrintable(text));
    }
}

void TestPlaylist::openListsSkippedLines() {
    Playlist p;
    p.Mp3("b.mp3", 30);
    QByteArray bytes;
    for (int i = 1; i <= 8; ++i)
        bytes += "missing" + QByteArray::number(i) + ".mp3\r\n";
    bytes += "b.mp3\r\n";
    p.WriteFile(p.Path("list.m3u"), bytes);
    p.Open(p.Path("list.m3u"));
    QCOMPARE(p.form->playlist().entryCount(), 1);
    QCOMPARE(p.messages.shown.size(), 1u);
    const ShownMessage& m = p.messages.shown[0];
    QCOMPARE(m.caption, QStringLiteral("Open playlist"));
    QCOMPARE(m.text, "8 line(s) of " + p.Path("list.m3u") +
                         " were left out, because their files cannot be read:\n"
                         "missing1.mp3\nmissing2.mp3\nmissing3.mp3\nmissing4.mp3\n"
                         "missing5.mp3\n... and 3 more");
}

void TestPlaylist::openReplacesOrFails() {
    Playlist p;
    p.Tagged("a.mp3", 60);
    p.Mp3("b.mp3", 30);
    p.Add("a.mp3");
    p.WriteFile(p.Path("one.m3u"), "b.mp3\r\n");
    p.Open(p.Path("one.m3u"));
    QCOMPARE(p.DisplayNames(), QStringList{"b.mp3"});
    QCOMPARE(FullNames(p.form), QStringList{p.Path("b.mp3")});
    QCOMPARE(p.form->playlist().totalSeconds(), 30);
    QCOMPARE(p.Panel(1), QStringLiteral("00:30"));

    // Cancelled: nothing changes.
    p.dialogs.answers.push_back(std::nullopt);
    p.Click(partOf<QPushButton>(p.form, "openButton"));
    QCOMPARE(p.form->playlist().entryCount(), 1);

    // A chosen file that cannot be read: the playlist is already empty, panels agree.
    p.Open(p.Path("vanished.m3u"));
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QCOMPARE(p.form->playlist().entryCount(), 0);
    QCOMPARE(p.form->playlist().totalSeconds(), 0);
    QVERIFY(p.Paired());
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
    QCOMPARE(p.dialogs.asked.size(), 3u);
    QCOMPARE(p.dialogs.asked[0].filter,
             QStringLiteral("Winplay3 Compatible Playlist (*.m3u)|*.m3u"));
}

void TestPlaylist::saveAndOpenRoundTrip() {
    Playlist p;
    const QString a = p.Tagged("a.mp3", 60, "Song A", "Band A");
    const QString b = p.Mp3("\u00E9t\u00E9 plain.mp3", 30);
    const QString c = p.Mp3("c.MP3", 15);
    p.Add("a.mp3");
    p.Add("\u00E9t\u00E9 plain.mp3");
    p.Add("c.MP3");
    const QString saved = p.Path("saved.m3u");
    p.dialogs.answers.push_back(saved);
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QCOMPARE(ReadAll(saved), (a + "\r\n" + b + "\r\n" + c + "\r\n").toUtf8());
    QCOMPARE(p.dialogs.asked[0].title, QStringLiteral("Save playlist as..."));

    p.Open(saved);
    QCOMPARE(FullNames(p.form), (QStringList{a, b, c}));
    QCOMPARE(p.DisplayNames(),
             (QStringList{"Song A - by - Band A", "\u00E9t\u00E9 plain.mp3", "c.MP3"}));
    QCOMPARE(p.form->playlist().totalSeconds(), 105);
    QCOMPARE(p.messages.shown.size(), 0u);
}

void TestPlaylist::saveWritesVanishedEntryAsEmptyLine() {
    Playlist p;
    p.Mp3("gone.mp3", 10);
    const QString kept = p.Mp3("kept.mp3", 10);
    p.Add("gone.mp3");
    p.Add("kept.mp3");
    QFile::remove(p.Path("gone.mp3"));
    p.dialogs.answers.push_back(p.Path("out.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QCOMPARE(p.messages.Texts(), QStringList{Unconvertible});
    QCOMPARE(ReadAll(p.Path("out.m3u")), ("\r\n" + kept + "\r\n").toUtf8());

    // A file that cannot be created: the error box, nothing else.
    p.Clear();
    p.messages.shown.clear(); // removing the entry whose file is gone reported it
    p.dialogs.answers.push_back(p.Path("no such dir/out.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QVERIFY(p.messages.shown[0].text.contains("no such dir/out.m3u"));
}

void TestPlaylist::saveListAsksOnlyForStartName() {
    Playlist p;
    const QString a = p.Mp3("a.mp3", 10);
    p.Add("a.mp3");
    // A name without a directory would land here.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(p.music.path());

    // The first Save List asks; cancelled, nothing is written.
    p.dialogs.answers.push_back(std::nullopt);
    p.Click(partOf<QPushButton>(p.form, "saveListButton"));
    QCOMPARE(p.dialogs.asked.size(), 1u);
    QCOMPARE(p.dialogs.asked[0].fileName, QStringLiteral("reveillo.m3u"));
    QVERIFY(!QFile::exists(p.Path("reveillo.m3u")));

    // Save As confirms another name; Save List then writes there without asking.
    p.dialogs.answers.push_back(p.Path("other.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QFile::remove(p.Path("other.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveListButton"));
    QCOMPARE(p.dialogs.asked.size(), 2u);
    QCOMPARE(ReadAll(p.Path("other.m3u")), (a + "\r\n").toUtf8());

    // The start name compares case-sensitively: "Reveillo.m3u" is written without asking.
    p.dialogs.answers.push_back(QStringLiteral("Reveillo.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QFile::remove(p.Path("Reveillo.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveListButton"));
    QDir::setCurrent(previous);
    QCOMPARE(p.dialogs.asked.size(), 3u);
    QCOMPARE(ReadAll(p.Path("Reveillo.m3u")), (a + "\r\n").toUtf8());
}

void TestPlaylist::playWritesTemporaryPlaylist() {
    Playlist p;
    // Count 0: nothing written, nothing started.
    p.Click(partOf<QPushButton>(p.form, "playButton"));
    QVERIFY(!QFile::exists(p.Temporary()));
    QVERIFY(p.launcher.started.empty());

    const QString a = p.Mp3("a.mp3", 10), b = p.Mp3("b.mp3", 10), c = p.Mp3("c.mp3", 10);
    p.Add("a.mp3");
    p.Add("b.mp3");
    p.Add("c.mp3");
    p.Click(partOf<QPushButton>(p.form, "playButton"));
    QCOMPARE(ReadAll(p.Temporary()), (a + "\r\n" + b + "\r\n" + c + "\r\n").toUtf8());
    QCOMPARE(p.launcher.started.size(), 1u);
    QCOMPARE(p.launcher.started[0], p.Launched(p.Temporary()));

    // The next Play replaces the file's contents completely.
    p.SelectEntry(0);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    p.SelectEntry(0);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    p.Click(partOf<QPushButton>(p.form, "playButton"));
    QCOMPARE(ReadAll(p.Temporary()), (c + "\r\n").toUtf8());
    QCOMPARE(p.launcher.started.size(), 2u);
    QCOMPARE(p.messages.shown.size(), 0u);
}

void TestPlaylist::shuffleWritesEachEntryOnce_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("1") << 1;
    QTest::newRow("300") << 300;
}

void TestPlaylist::shuffleWritesEachEntryOnce() {
    QFETCH(int, count);
    Playlist p;
    QByteArray list;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = p.Path(QStringLiteral("t%1.mp3").arg(i));
        p.WriteFile(path, QByteArray(130, 'x'));
        paths << path;
        list += "t" + QByteArray::number(i) + ".mp3\r\n";
    }
    p.WriteFile(p.Path("list.m3u"), list);
    p.Open(p.Path("list.m3u"));
    QCOMPARE(p.form->playlist().entryCount(), count);

    QProgressBar* gauge = partOf<QProgressBar>(p.form, "playlistGauge");
    // The gauge, shown all along, steps through each percentage it can show once, not once per
    // entry.
    QList<int> percents;
    bool alwaysShown = true;
    const QMetaObject::Connection watch =
        connect(gauge, &QProgressBar::valueChanged, gauge, [&](int value) {
            if (value == 0)
                return;                      // the start, before it is shown
            percents << value * 100 / count; // as the gauge shows it
            alwaysShown = alwaysShown && !gauge->isHidden();
        });
    p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
    disconnect(watch);
    QList<int> steps; // each whole percentage past the starting 0 %, once
    for (int done = 1; done <= count; ++done) {
        const int percent = done * 100 / count;
        if (percent > (steps.isEmpty() ? 0 : steps.last()))
            steps << percent;
    }
    QCOMPARE(percents, steps);
    QVERIFY(alwaysShown);
    const QStringList first = WrittenLines(p.Temporary());
    QCOMPARE(first.size(), count);
    QCOMPARE(QSet<QString>(first.begin(), first.end()), QSet<QString>(paths.begin(), paths.end()));
    QCOMPARE(gauge->maximum(), count);
    QCOMPARE(gauge->value(), count);
    QVERIFY(gauge->isHidden());
    QCOMPARE(p.launcher.started.size(), 1u);
    QCOMPARE(p.launcher.started[0], p.Launched(p.Temporary()));
    QCOMPARE(p.messages.shown.size(), 0u);

    // Each Shuffle Play draws a fresh order: two orders of 300 agree by chance 1 in 300!.
    p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
    const QStringList second = WrittenLines(p.Temporary());
    QCOMPARE(second.size(), count);
    if (count > 1)
        QVERIFY(first != second);
}

void TestPlaylist::shuffleIsUniform() {
    Playlist p;
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) {
        p.Mp3(name, 1);
        p.Add(name);
    }
    const QStringList entries = FullNames(p.form);
    constexpr int Runs = 6000;
    int seen[3][3] = {}; // [entry][position]
    for (int run = 0; run < Runs; ++run) {
        p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
        const QStringList lines = WrittenLines(p.Temporary());
        QCOMPARE(lines.size(), 3);
        for (int pos = 0; pos < 3; ++pos)
            ++seen[entries.indexOf(lines[pos])][pos];
    }
    // Expected 2,000 each, standard deviation about 37: a margin of 160 is over 4 of them, and
    // the classic faulty shuffle (swapping with any position) puts entries 222 off.
    for (int entry = 0; entry < 3; ++entry)
        for (int pos = 0; pos < 3; ++pos)
            QVERIFY2(std::abs(seen[entry][pos] - Runs / 3) < 160,
                     qPrintable(QStringLiteral("entry %1 at position %2: %3 times")
                                    .arg(entry)
                                    .arg(pos)
                                    .arg(seen[entry][pos])));
}

void TestPlaylist::shuffleOfNothingAndAfterError() {
    Playlist p;
    QProgressBar* gauge = partOf<QProgressBar>(p.form, "playlistGauge");
    p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
    QCOMPARE(gauge->maximum(), 0);
    QVERIFY(gauge->isHidden());
    QVERIFY(!QFile::exists(p.Temporary()));

    // The temporary playlist cannot be written: error box, gauge hidden, no player.
    p.Mp3("a.mp3", 1);
    p.Add("a.mp3");
    p.services.cacheDir = p.Path("no such dir/");
    p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QVERIFY(gauge->isHidden());
    QVERIFY(p.launcher.started.empty());
    p.Click(partOf<QPushButton>(p.form, "playButton"));
    QCOMPARE(p.messages.shown.size(), 2u);
    QVERIFY(p.launcher.started.empty());
}

void TestPlaylist::playNow() {
    Playlist p;
    const QString song = p.Mp3("song with blanks.mp3", 1);
    p.Select("song with blanks.mp3");
    p.Click(partOf<QPushButton>(p.form, "playNowButton"));
    QCOMPARE(p.launcher.started.size(), 1u);
    QCOMPARE(p.launcher.started[0], p.Launched(song));
    QVERIFY(!QFile::exists(p.Temporary()));
    QCOMPARE(p.form->playlist().entryCount(), 0);

    // Nothing selected: ShortName's message, then LaunchPlayer's; nothing started.
    p.Select("none");
    p.Click(partOf<QPushButton>(p.form, "playNowButton"));
    QCOMPARE(p.launcher.started.size(), 1u);
    QCOMPARE(p.messages.shown.size(), 2u);
    QCOMPARE(p.messages.shown[0].text, Unconvertible);
    QCOMPARE(p.messages.shown[1].caption, QStringLiteral("DICK HEAD!"));
}

QTEST_MAIN(TestPlaylist)
#include "test_playlist.moc"
