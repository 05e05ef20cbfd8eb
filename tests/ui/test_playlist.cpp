// The main window's playlist: Add, Remove and the file information of the file selected in the
// browser, driven on the real window with stand-in services.
#include "playlist_fixture.h"

// Drives adding, removing and file information through the main window's own widgets, and checks
// the list, the full names, the running total and the status panels against one another. Where a
// window is needed, a test builds a local Playlist fixture, writes small files of known length
// into its folder, acts by click or key, then reads back both what is displayed and what the
// form's playlist holds. Panel 0 shows the count, panel 1 the total time and panel 2 the
// information on the browser's file. The recorded message boxes are counted too, so an unexpected
// error box fails a test that otherwise got its values right.
class TestPlaylist : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with its rows by name: the function ending in _data runs first, and the
    // slot of the same name then runs once per row. Rename the two together, or QFETCH finds no
    // data.
    void panelTexts_data();
    void panelTexts();
    void addShowsTagOrFileName_data();
    void addShowsTagOrFileName();
    void addSumsTimesAndAllowsDuplicates();
    void addWithoutSelectionOrReadableFile();
    void doubleClickSelectsThenAdds();
    void removeKeepsPairs();
    void removeLastAndNothingSelected();
    void removeTakesOffWhatAddBrought();
    void shortFilesAddUp_data();
    void shortFilesAddUp();
    void fileListSelectsSeveral();
    void addOfSeveralLeavesOutUnreadable();
    void doubleClickOnShownFolderReadsItAnew();
    void fileInformation_data();
    void fileInformation();
};

void TestPlaylist::panelTexts_data() {
    QTest::addColumn<qint64>("microseconds");
    QTest::addColumn<QString>("total");
    // 3,725 s is 62 minutes and 5 seconds: minutes run on past 59 instead of turning into hours,
    // and the row of 1000 minutes shows that they may take more than two digits.
    QTest::newRow("62:05") << qint64{3725000000} << "62:05";
    QTest::newRow("10:00") << qint64{600000000} << "10:00";
    QTest::newRow("00:59") << qint64{59000000} << "00:59";
    QTest::newRow("00:00") << qint64{0} << "00:00";
    QTest::newRow("1000 minutes") << qint64{60000000000} << "1000:00";
    // The exact total is rounded once, to the nearest second, exact halves to the even one.
    QTest::newRow("0.4 s") << qint64{400000} << "00:00";
    QTest::newRow("0.5 s, half to even") << qint64{500000} << "00:00";
    QTest::newRow("just over 0.5 s") << qint64{500001} << "00:01";
    QTest::newRow("1.5 s, half to even") << qint64{1500000} << "00:02";
    // Rounding comes before the split into minutes and seconds: 59.6 s becomes 60 s and then
    // 01:00, never 00:60.
    QTest::newRow("59.6 s") << qint64{59600000} << "01:00";
}

// Only the time varies by row; the count text is a fixed check repeated with each of them.
void TestPlaylist::panelTexts() {
    QFETCH(qint64, microseconds);
    QFETCH(QString, total);
    QCOMPARE(totalText(std::chrono::microseconds(microseconds)), total);
    QCOMPARE(countText(3), QStringLiteral("3 file(s) in playlist"));
}

void TestPlaylist::addShowsTagOrFileName_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("name");
    QTest::newRow("tag") << Id3v1Block("Song", "Band") << "\"Song\" by Band";
    QTest::newRow("no tag") << QByteArray() << "track one.mp3";
    // Thirty bytes fill the title and artist fields of an ID3v1 tag completely, so no terminating
    // zero follows. The title must stop at its width and not run on into the artist.
    QTest::newRow("30 + 30 characters") << Id3v1Block(QByteArray(30, 'T'), QByteArray(30, 'A'))
                                        << '"' + QString(30, 'T') + "\" by " + QString(30, 'A');
    // A lone byte E9 is not valid UTF-8, so it has to be read as Latin-1. The next row holds the
    // same title as the two bytes C3 A9, which must give one letter and not two.
    QTest::newRow("Latin-1 title") << Id3v1Block("Caf\xE9", "Band") << "\"Caf\u00E9\" by Band";
    QTest::newRow("UTF-8 title") << Id3v1Block("Caf\xC3\xA9", "Band") << "\"Caf\u00E9\" by Band";
    // As the tag editor shows it: the tag's character set is Latin-1, whose 0x80 to 0x9F are
    // controls, not the quotation marks Windows-1252 has there.
    QTest::newRow("bytes 0x80 to 0x9F")
        << Id3v1Block("\x93Hi\x94", "Band") << "\"\u0093Hi\u0094\" by Band";
}

void TestPlaylist::addShowsTagOrFileName() {
    QFETCH(QByteArray, tag);
    QFETCH(QString, name);
    Playlist p;
    const QString path = p.Mp3("track one.mp3", 225, tag);
    p.Add("track one.mp3");
    QCOMPARE(p.DisplayNames(), QStringList{name});
    // The displayed name may come from the tag, but the full name kept beside it stays the file's
    // path.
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
    // The second twelve.mp3 is an entry of its own and counts again: 3,000 s + 725 s gave 62:05,
    // and another 725 s makes 4,450 s.
    QCOMPARE(p.DisplayNames(), (QStringList{"\"Song\" by Band", "twelve.mp3", "twelve.mp3"}));
    QCOMPARE(p.form->playlist().entryCount(), 3);
    QCOMPARE(p.form->playlist().totalSeconds(), 50 * 60 + 2 * (12 * 60 + 5));
    QVERIFY(p.Paired());
}

void TestPlaylist::addWithoutSelectionOrReadableFile() {
    Playlist p;
    p.Mp3("song.mp3", 10);
    // No file of this name was written, so Add is clicked with nothing selected. That is a silent
    // no-op: no entry and no message box.
    p.Select("none");
    p.Click(partOf<QPushButton>(p.form, "addButton"));
    QCOMPARE(p.form->playlist().entryCount(), 0);
    QVERIFY(p.DisplayNames().isEmpty());
    QCOMPARE(p.messages.shown.size(), 0u);

    // Too short for a tag: the probe fails, the error box shows, nothing half-added.
    p.WriteFile(p.Path("short.mp3"), QByteArray(100, 'x'));
    p.Select("short.mp3"); // the file information fails the same way
    QCOMPARE(p.messages.shown.size(), 1u);
    // Selecting the file has already raised one box. Clearing it makes the next count of one
    // belong to Add alone.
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
    // The rectangle from visualRect is in viewport coordinates, so the events go to the viewport
    // and not to the list widget itself.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(p.Panel(2), QStringLiteral("\"Song\" by Band - 03:45 44khz 128kBit/s "));
    // Exactly one entry: the single click that comes first only selects, and the double click adds
    // once.
    QCOMPARE(p.DisplayNames(), QStringList{"\"Song\" by Band"});
    QCOMPARE(p.form->playlist().entryCount(), 1);
}

void TestPlaylist::removeKeepsPairs() {
    Playlist p;
    // The lengths 1, 20 and 300 s tell the entries apart in the total. Taking off b.mp3 leaves 301
    // s, or 05:01; taking off a.mp3 by mistake would leave 05:20, and c.mp3 00:21.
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
    // The entry that moves up into the freed row is not selected, so a second click on Remove
    // would not take it off as well.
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
        // Row 0 is selected anew in each round, because removing an entry leaves nothing selected
        // and the remaining one moves up to row 0.
        p.SelectEntry(0);
        p.Click(partOf<QPushButton>(p.form, "removeButton"));
    }
    QVERIFY(FullNames(p.form).isEmpty());
    QCOMPARE(partOf<PlaylistList>(p.form, "playlistList")->entryCount(), 0);
    QCOMPARE(p.form->playlist().totalSeconds(), 0);
    QCOMPARE(p.Panel(0), QStringLiteral("0 file(s) in playlist"));
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
}

// Remove takes off exactly the time its entry was added with: a file that grew on disk since,
// or vanished, changes nothing, and the total comes back to what it was to the microsecond.
void TestPlaylist::removeTakesOffWhatAddBrought() {
    Playlist p;
    p.Mp3Ms("a.mp3", 300);
    p.Mp3Ms("b.mp3", 1250);
    p.Mp3("gone.mp3", 30);
    p.Add("a.mp3");
    const PlayingTime before = p.form->playlist().playingTime();
    QCOMPARE(before, PlayingTime(std::chrono::milliseconds(300)));
    p.Add("b.mp3");
    p.Add("gone.mp3");
    // 0.3 + 1.25 + 30 s is 31.55 s, which the panel rounds to 32.
    QCOMPARE(p.Panel(1), QStringLiteral("00:32"));
    // The file is rewritten to last 100 s while its entry was added with 1.25 s. Measuring it
    // again on removal would take off far too much.
    p.Mp3("b.mp3", 100);
    QFile::remove(p.Path("gone.mp3"));

    // Row 2 is gone.mp3, no longer on disk. Its 30 s still come off, leaving 1.55 s, shown as
    // 00:02, and no error box appears.
    p.SelectEntry(2);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.form->playlist().playingTime(), PlayingTime(std::chrono::milliseconds(1550)));
    QCOMPARE(p.Panel(1), QStringLiteral("00:02"));
    p.SelectEntry(1);
    p.Click(partOf<QPushButton>(p.form, "removeButton"));
    QCOMPARE(p.form->playlist().playingTime(), before);
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
    QCOMPARE(p.DisplayNames(), QStringList{"a.mp3"});
    QVERIFY(p.Paired());
    QCOMPARE(p.messages.shown.size(), 0u);
}

void TestPlaylist::shortFilesAddUp_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("opened from a playlist file") << true;
    QTest::newRow("added all at once from the browser") << false;
}

// 5,000 files of 0.3 s play 25 minutes; each rounded alone, they would add up to nothing.
void TestPlaylist::shortFilesAddUp() {
    QFETCH(bool, open);
    constexpr int kFiles = 5000;
    Playlist p;
    QByteArray list;
    for (int i = 0; i < kFiles; ++i) {
        // Padding the number to four digits makes the order by name the same as the order by
        // number, so short 4999.mp3 is the last entry whichever way the files come in.
        const QString name = QStringLiteral("short %1.mp3").arg(i, 4, 10, QChar('0'));
        p.Mp3Ms(name, 300);
        list += name.toUtf8() + "\r\n";
    }
    if (open) {
        p.WriteFile(p.Path("short.m3u"), list);
        p.Open(p.Path("short.m3u"));
    } else {
        p.Select("short 0000.mp3");
        QTest::keyClick(partOf<FileListBox>(p.form, "fileList"), Qt::Key_A, Qt::ControlModifier);
        p.Click(partOf<QPushButton>(p.form, "addButton"));
    }
    QCOMPARE(p.form->playlist().entryCount(), kFiles);
    // The exact time is compared as well as the whole seconds, since the rounded figure alone
    // could hide a small error gathered over 5,000 additions.
    QCOMPARE(p.form->playlist().playingTime(), PlayingTime(std::chrono::seconds(1500)));
    QCOMPARE(p.form->playlist().totalSeconds(), 1500);
    QCOMPARE(p.Panel(1), QStringLiteral("25:00"));
    QCOMPARE(p.DisplayNames().last(), QStringLiteral("short 4999.mp3"));
    QCOMPARE(p.messages.shown.size(), 0u);
}

// A plain click selects one file, Shift a run, Ctrl one more or one less, Ctrl+A every file;
// Add appends the selected files in list order, whatever order they were picked in, and the
// file information describes the file the cursor stands on.
void TestPlaylist::fileListSelectsSeveral() {
    Playlist p;
    for (int i = 0; i < 5; ++i)
        p.Mp3(QStringLiteral("%1.mp3").arg(QChar('a' + i)), i + 1);
    FileListBox* files = partOf<FileListBox>(p.form, "fileList");
    files->setDirectory(p.music.path());
    p.ClickFile(3);
    // Shift extends the run from row 3 back to row 1 and leaves the cursor on b.mp3, the file of 2
    // s, which is why the panel ends in 00:02.
    p.ClickFile(1, Qt::ShiftModifier);
    QCOMPARE(files->selectedRows(), (std::vector<int>{1, 2, 3}));
    QCOMPARE(p.Panel(2), QStringLiteral("does not contain a valid id3 tag - 00:02"));
    p.ClickFile(4, Qt::ControlModifier);
    // Ctrl on a row already selected takes it out, so c.mp3 leaves the selection. The path
    // reported afterwards is that of b.mp3, the first row still selected, and not that of the row
    // clicked last.
    p.ClickFile(2, Qt::ControlModifier);
    QCOMPARE(files->selectedRows(), (std::vector<int>{1, 3, 4}));
    QCOMPARE(files->selectedPath(), p.Path("b.mp3").toStdString());
    p.Click(partOf<QPushButton>(p.form, "addButton"));
    QCOMPARE(p.DisplayNames(), (QStringList{"b.mp3", "d.mp3", "e.mp3"}));
    QCOMPARE(FullNames(p.form), (QStringList{p.Path("b.mp3"), p.Path("d.mp3"), p.Path("e.mp3")}));
    // The files last 1 to 5 s in order, so b, d and e give 2 + 4 + 5 = 11 s.
    QCOMPARE(p.Panel(1), QStringLiteral("00:11"));
    QVERIFY(p.Paired());

    p.ClickFile(0);
    QCOMPARE(files->selectedRows(), std::vector<int>{0});
    QTest::keyClick(files, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(files->selectedRows(), (std::vector<int>{0, 1, 2, 3, 4}));
    QVERIFY(partOf<QPushButton>(p.form, "addButton")->isEnabled());
    // Ctrl+A selects all rows without moving the cursor from a.mp3, so the information stays that
    // of the 1 s file.
    QCOMPARE(p.Panel(2), QStringLiteral("does not contain a valid id3 tag - 00:01"));
    QCOMPARE(p.messages.shown.size(), 0u);
}

// One file that cannot be read does not stop the others: it is left out and named.
void TestPlaylist::addOfSeveralLeavesOutUnreadable() {
    Playlist p;
    p.Tagged("a.mp3", 10);
    // The unreadable file sorts between the two good ones, so c.mp3 in the result proves that
    // adding went on after the failure.
    p.WriteFile(p.Path("b short.mp3"), QByteArray(100, 'x'));
    p.Mp3("c.mp3", 20);
    p.Select("a.mp3");
    QTest::keyClick(partOf<FileListBox>(p.form, "fileList"), Qt::Key_A, Qt::ControlModifier);
    p.Click(partOf<QPushButton>(p.form, "addButton"));
    QCOMPARE(p.DisplayNames(), (QStringList{"\"Song\" by Band", "c.mp3"}));
    QCOMPARE(p.Panel(1), QStringLiteral("00:30"));
    QVERIFY(p.Paired());
    // One box covers the whole batch, with the number of files left out and their names, not a box
    // for each file.
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].text,
             QStringLiteral("1 file(s) were not added, because they cannot be read:\nb short.mp3"));
}

// The folder shown, double-clicked in the directory list, is read anew: files and folders made
// since appear, and nothing is selected.
void TestPlaylist::doubleClickOnShownFolderReadsItAnew() {
    Playlist p;
    p.Mp3("a.mp3", 1);
    DirectoryListBox* folders = partOf<DirectoryListBox>(p.form, "directoryList");
    FileListBox* files = partOf<FileListBox>(p.form, "fileList");
    folders->setDirectory(p.music.path());
    QCOMPARE(files->count(), 1);
    p.Select("a.mp3");
    p.Mp3("b.mp3", 1);
    QVERIFY(QDir(p.music.path()).mkdir("new folder"));

    // The folder made a moment ago is not in the tree yet: the rows still come from the earlier
    // reading, which is what the double click has to change.
    const QModelIndex shown = folders->currentIndex();
    QCOMPARE(folders->model()->rowCount(shown), 0);
    const QPoint where = folders->visualRect(shown).center();
    QTest::mouseClick(folders->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(folders->directory(), p.music.path());
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->text(1), QStringLiteral("b.mp3"));
    QCOMPARE(files->selectedRow(), -1);
    QCOMPARE(p.Panel(2), QString());
    // The current index is asked for again instead of reusing the one taken before the double
    // click, because a QModelIndex may no longer be valid once the model has been read anew.
    QCOMPARE(folders->model()->rowCount(folders->currentIndex()), 1);
    QCOMPARE(folders->model()->index(0, 0, folders->currentIndex()).data().toString(),
             QStringLiteral("new folder"));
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
    // f.mp3 was selected just before, so in the row with an empty name the panel has to lose its
    // text, not merely start out without any.
    p.Select(select);
    QCOMPARE(p.Panel(2), text);

    // A file that vanished from under the browser: the error box, panel 2 keeps its text.
    p.Select("f.mp3");
    const QString before = p.Panel(2);
    // The browser's list was read while g.mp3 existed, so the file can still be selected there,
    // and the failure comes only when its information is read.
    QFile::remove(p.Path("g.mp3"));
    p.Select("g.mp3");
    QCOMPARE(p.Panel(2), before);
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestPlaylist)
#include "test_playlist.moc"
