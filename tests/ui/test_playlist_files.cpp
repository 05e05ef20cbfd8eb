// The main window's playlist files: Open, Save As and Save List, driven on the real window with
// stand-in services and a scripted file dialog.
#include "playlist_fixture.h"

// Each test builds its own Playlist, puts small files into its directory, and queues the file
// dialog's answer before the button click that asks for it. It then compares what came out:
// entries, panel texts, messages and the bytes written. A slot ending in _data runs first and
// fills a table, and its namesake runs once per row with a fresh Playlist, so no row sees
// another's files or messages.
class TestPlaylistFiles : public QObject {
    Q_OBJECT
  private slots:
    void openReadsLines_data();
    void openReadsLines();
    void openListsSkippedLines();
    void openReplacesOrFails();
    void openRefusesWhatIsNotText_data();
    void openRefusesWhatIsNotText();
    void hugeLineIsLeftOutWhileTheClockRuns_data();
    void hugeLineIsLeftOutWhileTheClockRuns();
    void saveAndOpenRoundTrip();
    void saveWritesVanishedEntryAsEmptyLine();
    void saveListAsksOnlyForStartName();
    void escapeAbandonsLongWork_data();
    void escapeAbandonsLongWork();
};

void TestPlaylistFiles::openReadsLines_data() {
    // %a, %b: absolute paths of a.mp3 (tagged, 60 s) and b.mp3 (untagged, 30 s);
    // sub/c.mp3 (untagged, 5 s) lies below the playlist's directory.
    QTest::addColumn<QByteArray>("bytes");
    // What the list shows: title and artist for a tagged file, the bare file name for an untagged
    // one.
    QTest::addColumn<QStringList>("names");
    // Relative to the playlist's directory; openReadsLines makes them absolute before comparing.
    QTest::addColumn<QStringList>("full");
    QTest::addColumn<QString>("total");
    // The lines as they must stand in the message, in the wording of the playlist file; an empty
    // list means no message at all.
    QTest::addColumn<QStringList>("skipped");
    const QStringList ab{"Song A - by - Band A", "b.mp3"};
    const QStringList fullAb{"a.mp3", "b.mp3"};
    // The rows down to "empty lines and comments" hold the same two files, so each must give 60 +
    // 30 s = 01:30 whatever the line ends or extras.
    QTest::newRow("CR LF") << QByteArray("%a\r\n%b\r\n") << ab << fullAb << "01:30"
                           << QStringList{};
    QTest::newRow("no final line end")
        << QByteArray("%a\r\n%b") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("LF only") << QByteArray("%a\n%b\n") << ab << fullAb << "01:30" << QStringList{};
    QTest::newRow("lone CR") << QByteArray("%a\r%b\r") << ab << fullAb << "01:30" << QStringList{};
    // Ctrl-Z ends the text: the second %a after it must not become a third entry, which would make
    // the total 02:30.
    QTest::newRow("Ctrl-Z") << QByteArray("%a\r\n%b\r\n\x1A%a\r\n") << ab << fullAb << "01:30"
                            << QStringList{};
    // The line is cut at the Ctrl-Z but still counts: what stands before it is the whole path of
    // b.mp3, so the entry is kept and ".mp3" after it is dropped.
    QTest::newRow("Ctrl-Z inside a line")
        << QByteArray("%a\r\n%b\x1A.mp3\r\n") << ab << fullAb << "01:30" << QStringList{};
    // The mark has to go before the line is judged; left in place, the header would not start with
    // '#' and would be reported as a missing file.
    QTest::newRow("byte-order mark and header") << QByteArray("\xEF\xBB\xBF#EXTM3U\r\n%a\r\n%b\r\n")
                                                << ab << fullAb << "01:30" << QStringList{};
    // Mixed line ends, with no line end after %b. The title shown comes from the file's tag, not
    // from the #EXTINF line, which would give "Band A - Song A".
    QTest::newRow("empty lines and comments")
        << QByteArray("#EXTM3U\r\n\r\n#EXTINF:60,Band A - Song A\r\n%a\n\n\n%b") << ab << fullAb
        << "01:30" << QStringList{};
    QTest::newRow("relative lines")
        << QByteArray("b.mp3\r\nsub/c.mp3\r\n") << QStringList{"b.mp3", "c.mp3"}
        << QStringList{"b.mp3", "sub/c.mp3"} << "00:35" << QStringList{};
    // The full names come out with the dots resolved: sub/../b.mp3 is listed as b.mp3 directly in
    // the playlist's directory.
    QTest::newRow("dot and dot-dot lines")
        << QByteArray("sub/../b.mp3\r\n./sub/c.mp3\r\n") << QStringList{"b.mp3", "c.mp3"}
        << QStringList{"b.mp3", "sub/c.mp3"} << "00:35" << QStringList{};
    QTest::newRow("missing file in the middle") << QByteArray("%a\r\nmissing.mp3\r\n%b\r\n") << ab
                                                << fullAb << "01:30" << QStringList{"missing.mp3"};
    // A path that exists is not enough: sub is a directory and short.mp3 holds only 13 bytes, so
    // both are left out and only the 30 s of b.mp3 count.
    QTest::newRow("directory and short file")
        << QByteArray("sub\r\n%b\r\nshort.mp3\r\n") << QStringList{"b.mp3"} << QStringList{"b.mp3"}
        << "00:30" << QStringList{"sub", "short.mp3"};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << "00:00"
                                << QStringList{};
    // Duplicates are kept as separate entries, and each adds its 30 s.
    QTest::newRow("same file twice") << QByteArray("%b\r\n%b\r\n") << QStringList{"b.mp3", "b.mp3"}
                                     << QStringList{"b.mp3", "b.mp3"} << "01:00" << QStringList{};
}

void TestPlaylistFiles::openReadsLines() {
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
    // The rows are made before any Playlist exists, so they cannot know its directory; the
    // placeholders are filled in here.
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
    // However many lines are skipped, they share one message; a clean read shows none.
    if (skipped.isEmpty()) {
        QCOMPARE(p.messages.shown.size(), 0u);
    } else {
        QCOMPARE(p.messages.shown.size(), 1u);
        const QString text = p.messages.shown[0].text;
        QVERIFY2(
            text.startsWith(QString::number(skipped.size()) + " line(s) of " + p.Path("list.m3u")),
            qPrintable(text));
        // Compared with whole lines of the message, since a short name such as "sub" could also
        // turn up inside a path.
        for (const QString& line : skipped)
            QVERIFY2(text.split('\n').contains(line), qPrintable(text));
    }
}

// The message names the first five skipped lines and only counts the rest: 8 - 5 = 3 more.
void TestPlaylistFiles::openListsSkippedLines() {
    Playlist p;
    p.Mp3("b.mp3", 30);
    QByteArray bytes;
    for (int i = 1; i <= 8; ++i)
        bytes += "missing" + QByteArray::number(i) + ".mp3\r\n";
    // A readable line after all the missing ones shows that reading goes on past them.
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

// Opening replaces the entries instead of appending: a.mp3 (60 s) gives way to b.mp3, so the total
// is 30 and not 90.
void TestPlaylistFiles::openReplacesOrFails() {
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
    // Still the first message of this test: neither the good Open nor the cancelled one reported
    // anything.
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Reveillo v1.0"));
    QCOMPARE(p.form->playlist().entryCount(), 0);
    QCOMPARE(p.form->playlist().totalSeconds(), 0);
    QVERIFY(p.Paired());
    QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
    // One question per Open, the cancelled one included.
    QCOMPARE(p.dialogs.asked.size(), 3u);
    QCOMPARE(p.dialogs.asked[0].filter,
             QStringLiteral("Winplay3 Compatible Playlist (*.m3u)|*.m3u"));
}

void TestPlaylistFiles::openRefusesWhatIsNotText_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Every byte of the literal, NULs included.
    const auto bytes = []<std::size_t N>(const char(&text)[N]) { return QByteArray(text, N - 1); };
    QTest::newRow("a PNG picture") << bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10");
    QTest::newRow("an MP3 file with an ID3v2 tag")
        << bytes("ID3\x03\0\0\0\0\x10\0TIT2\0\0\0\x05\0\0\0Song");
    // One NUL is enough to refuse the whole file, even though the line before it names a file that
    // exists.
    QTest::newRow("a NUL after a line of text") << bytes("b.mp3\r\nb.mp3\0\r\n");
    // With no NUL inside, the plain QByteArray constructor, which stops at the first NUL, takes
    // the whole literal.
    QTest::newRow("control bytes, no NUL")
        << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0Cb.mp3\r\n");
}

// A file that is not text is refused with a message, and the playlist stays as it was.
void TestPlaylistFiles::openRefusesWhatIsNotText() {
    QFETCH(QByteArray, bytes);
    Playlist p;
    p.Mp3("a.mp3", 60);
    p.Mp3("b.mp3", 30);
    p.Add("a.mp3");
    p.WriteFile(p.Path("not a list.m3u"), bytes);
    p.Open(p.Path("not a list.m3u"));
    // Unlike a file that cannot be read, which leaves the playlist empty, a refused one leaves the
    // old entry and its 60 s in place.
    QCOMPARE(FullNames(p.form), QStringList{p.Path("a.mp3")});
    QCOMPARE(p.Panel(1), QStringLiteral("01:00"));
    QVERIFY(p.Paired());
    QCOMPARE(p.messages.shown.size(), 1u);
    QCOMPARE(p.messages.shown[0].caption, QStringLiteral("Open playlist"));
    QCOMPARE(p.messages.shown[0].text,
             p.Path("not a list.m3u") + " is not a playlist: it is not a text file.");
    QVERIFY(partOf<QProgressBar>(p.form, "playlistGauge")->isHidden());
}

void TestPlaylistFiles::hugeLineIsLeftOutWhileTheClockRuns_data() {
    QTest::addColumn<QByteArray>("hugeLine");
    QTest::addColumn<QString>("start"); // how the message starts to name it
    QTest::addColumn<QString>("end");
    // 5 << 20 is 5,242,880 bytes.
    const QByteArray x(5 << 20, 'x');
    // The shortened name must keep both ends of the path, so the folder and the extension can
    // still be read.
    QTest::newRow("a path of 5 MB") << "/music/" + x + ".mp3"
                                    << "/music/" + QString(30, 'x') << QString(30, 'x') + ".mp3";
    // The message shows the decoded path: the scheme is gone and %20 has become a space.
    QTest::newRow("a file URL of 5 MB, named as its path")
        << "file:///music/" + x + "%20.mp3"
        << "/music/" + QString(30, 'x') << QString(30, 'x') + " .mp3";
    // 5 << 19 is 2,621,440 characters of two bytes each, again 5,242,880 bytes. With 70 kept at
    // each end and the ellipsis between, the name needs at least 141 characters, within the limit
    // of 160 checked below.
    QTest::newRow("5 MB of UTF-8") << QString(5 << 19, QChar(0x00E9)).toUtf8()
                                   << QString(70, QChar(0x00E9)) << QString(70, QChar(0x00E9));
}

// A line of megabytes among 5,000 ordinary ones: the lines are read in slices with the event
// loop, and so the clock, running between them; the huge line is left out, and the message
// that names it stays short.
void TestPlaylistFiles::hugeLineIsLeftOutWhileTheClockRuns() {
    QFETCH(QByteArray, hugeLine);
    QFETCH(QString, start);
    QFETCH(QString, end);
    constexpr int kLines = 5000;
    Playlist p;
    p.Mp3("b.mp3", 1);
    QByteArray bytes = "#EXTM3U\r\nb.mp3\r\n" + hugeLine + "\r\n";
    // Starts at 1 because one b.mp3 already stands before the huge line, which makes kLines in
    // all.
    for (int i = 1; i < kLines; ++i)
        bytes += "b.mp3\r\n";
    p.WriteFile(p.Path("huge.m3u"), bytes);

    // The clock's stand-in: a timer that fires whenever the event loop runs, noting how far the
    // gauge is each time.
    QProgressBar* gauge = partOf<QProgressBar>(p.form, "playlistGauge");
    std::vector<int> gaugeAtTicks;
    QTimer clock;
    connect(&clock, &QTimer::timeout, p.form, [&] {
        if (!gauge->isHidden())
            gaugeAtTicks.push_back(gauge->value());
    });
    // An interval of 0 fires on each pass of the event loop, so a tick during the work proves that
    // the loop ran.
    clock.start(0);
    p.Open(p.Path("huge.m3u"));
    clock.stop();

    // Leaves out the gauge's start and its far end: kLines + 1 is the ordinary lines plus the huge
    // one. A tick strictly between them came while lines were still being read.
    const auto inTheMiddle = [&](int value) { return value > 0 && value < kLines + 1; };
    QVERIFY(std::any_of(gaugeAtTicks.begin(), gaugeAtTicks.end(), inTheMiddle));
    QCOMPARE(p.form->playlist().entryCount(), kLines);
    // 5000 entries of 1 s: 83 × 60 = 4980, and 20 left over. Minutes run on past 59 without an
    // hours part.
    QCOMPARE(p.Panel(1), QStringLiteral("83:20"));
    QCOMPARE(p.messages.shown.size(), 1u);
    const QString text = p.messages.shown[0].text;
    const QStringList shown = text.split('\n');
    // The heading and one name; the huge line must not spread over several lines.
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith("1 line(s) of " + p.Path("huge.m3u")), qPrintable(shown[0]));
    QVERIFY2(shown[1].size() <= 160, qPrintable(QString::number(shown[1].size())));
    QVERIFY2(shown[1].startsWith(start), qPrintable(shown[1]));
    QVERIFY2(shown[1].endsWith(end), qPrintable(shown[1]));
    // A single ellipsis marks the one place where the middle was cut out.
    QCOMPARE(shown[1].count(QChar(0x2026)), 1);
}

void TestPlaylistFiles::saveAndOpenRoundTrip() {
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
    // Save As writes absolute paths in list order, in UTF-8, with CR LF after the last one too and
    // no header or byte-order mark.
    QCOMPARE(ReadAll(saved), (a + "\r\n" + b + "\r\n" + c + "\r\n").toUtf8());
    QCOMPARE(p.dialogs.asked[0].title, QStringLiteral("Save playlist as..."));

    p.Open(saved);
    QCOMPARE(FullNames(p.form), (QStringList{a, b, c}));
    QCOMPARE(p.DisplayNames(),
             (QStringList{"Song A - by - Band A", "\u00E9t\u00E9 plain.mp3", "c.MP3"}));
    // 60 + 30 + 15.
    QCOMPARE(p.form->playlist().totalSeconds(), 105);
    QCOMPARE(p.messages.shown.size(), 0u);
}

void TestPlaylistFiles::saveWritesVanishedEntryAsEmptyLine() {
    Playlist p;
    p.Mp3("gone.mp3", 10);
    const QString kept = p.Mp3("kept.mp3", 10);
    p.Add("gone.mp3");
    p.Add("kept.mp3");
    // Removed only after it was added, so the list still holds the entry when it is saved.
    QFile::remove(p.Path("gone.mp3"));
    p.dialogs.answers.push_back(p.Path("out.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QCOMPARE(p.messages.Texts(), QStringList{Unconvertible});
    // The vanished entry keeps its place as an empty line, which Open passes over without a
    // message.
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

void TestPlaylistFiles::saveListAsksOnlyForStartName() {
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
    // Save As has just written this file; with it gone, its return can only be the work of Save
    // List.
    QFile::remove(p.Path("other.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveListButton"));
    // Still two: the first Save List and the Save As asked, the second Save List did not.
    QCOMPARE(p.dialogs.asked.size(), 2u);
    QCOMPARE(ReadAll(p.Path("other.m3u")), (a + "\r\n").toUtf8());

    // The start name compares case-sensitively: "Reveillo.m3u" is written without asking.
    p.dialogs.answers.push_back(QStringLiteral("Reveillo.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
    QFile::remove(p.Path("Reveillo.m3u"));
    p.Click(partOf<QPushButton>(p.form, "saveListButton"));
    // A failing QCOMPARE leaves the function at once, so the directory is restored before these
    // last checks, which use absolute paths and don't depend on it.
    QDir::setCurrent(previous);
    QCOMPARE(p.dialogs.asked.size(), 3u);
    QCOMPARE(ReadAll(p.Path("Reveillo.m3u")), (a + "\r\n").toUtf8());
}

void TestPlaylistFiles::escapeAbandonsLongWork_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("Open") << true;
    QTest::newRow("Save As") << false;
}

// A long playlist is read or written in slices with the event loop running between them: a
// timer started when the gauge first moves runs before the work ends, sees the gauge and no
// half-read playlist, and presses Escape on the window. Then the work stops: Open leaves the
// playlist empty, Save As writes nothing. Afterwards the window does the whole work again.
void TestPlaylistFiles::escapeAbandonsLongWork() {
    QFETCH(bool, open);
    constexpr int kLines = 10000;
    Playlist p;
    p.Tagged("a.mp3", 6);
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += "a.mp3\r\n";
    p.WriteFile(p.Path("long.m3u"), bytes);
    // Open starts from one entry, so that an empty list afterwards means something. Save As needs
    // the long list in place, and it is loaded before the gauge is watched, so this load is not
    // interrupted.
    if (open)
        p.Add("a.mp3");
    else
        p.Open(p.Path("long.m3u"));
    const auto startWork = [&] {
        if (open) {
            p.Open(p.Path("long.m3u"));
        } else {
            p.dialogs.answers.push_back(p.Path("saved.m3u"));
            p.Click(partOf<QPushButton>(p.form, "saveAsButton"));
        }
    };

    QProgressBar* gauge = partOf<QProgressBar>(p.form, "playlistGauge");
    bool pressed = false;
    bool gaugeShown = false;
    // Stays -1 if the timer never ran, which matches neither expected count.
    int entriesMeanwhile = -1;
    const QMetaObject::Connection watch =
        connect(gauge, &QProgressBar::valueChanged, p.form, [&](int value) {
            // A change to 0 is only the gauge being reset, and `pressed` keeps later steps from
            // sending a second Escape.
            if (value == 0 || pressed)
                return;
            pressed = true;
            // Pressing the key directly here would prove nothing about the event loop; a zero
            // timer runs only once control gets back to it.
            QTimer::singleShot(0, p.form, [&] {
                gaugeShown = !gauge->isHidden();
                entriesMeanwhile = p.form->playlist().entryCount();
                // Keys go to the widget with the focus, as from a real keyboard, or to the window
                // if none has it.
                QWidget* focus = p.form->focusWidget();
                QTest::keyClick(focus ? focus : p.form, Qt::Key_Escape);
            });
        });
    startWork();
    // The second run further down must go through undisturbed.
    disconnect(watch);
    QVERIFY(pressed);
    QVERIFY(gaugeShown);
    QVERIFY(gauge->isHidden());
    QVERIFY(p.messages.shown.empty());
    if (open) {
        // The old entry is already gone while reading, and the lines read so far are not visible
        // yet.
        QCOMPARE(entriesMeanwhile, 0);
        QCOMPARE(p.form->playlist().entryCount(), 0);
        QCOMPARE(p.form->playlist().totalSeconds(), 0);
        QVERIFY(p.Paired());
        QCOMPARE(p.Panel(1), QStringLiteral("00:00"));
    } else {
        QCOMPARE(entriesMeanwhile, kLines);
        // Not even a partial file is left behind.
        QVERIFY(!QFile::exists(p.Path("saved.m3u")));
    }

    // The same work again, without Escape: an abandoned run must not leave a stop request that
    // would end the next one.
    startWork();
    QCOMPARE(p.form->playlist().entryCount(), kLines);
    QCOMPARE(p.form->playlist().totalSeconds(), 6 * kLines);
    QCOMPARE(p.Panel(0), countText(kLines));
    if (!open)
        QCOMPARE(WrittenLines(p.Path("saved.m3u")).size(), kLines);
}

// Supplies main(), which sets up the application object and runs the slots. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPlaylistFiles)
#include "test_playlist_files.moc"
