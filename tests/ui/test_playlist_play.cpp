// Playing from the main window: Play and Shuffle Play through the temporary playlist, and Play
// Now on the file selected in the browser, with a stand-in player launcher.
#include "playlist_fixture.h"

// Records the percentages a gauge shows while it runs, and whether it was shown all along.
struct GaugeWatch {
    QList<int> percents;
    bool alwaysShown = true;
    QMetaObject::Connection connection;

    GaugeWatch(QProgressBar* gauge, int count) {
        connection =
            QObject::connect(gauge, &QProgressBar::valueChanged, gauge, [=, this](int value) {
                if (value == 0)
                    return;                      // the start, before it is shown
                percents << value * 100 / count; // as the gauge shows it
                alwaysShown = alwaysShown && !gauge->isHidden();
            });
    }
    ~GaugeWatch() { QObject::disconnect(connection); }
    GaugeWatch(const GaugeWatch&) = delete;
    GaugeWatch& operator=(const GaugeWatch&) = delete;

    // Each whole percentage past the starting 0 %, once: what a gauge stepping once per shown
    // percentage shows, not once per entry.
    static QList<int> wholePercentages(int count) {
        QList<int> steps;
        for (int done = 1; done <= count; ++done) {
            const int percent = done * 100 / count;
            if (percent > (steps.isEmpty() ? 0 : steps.last()))
                steps << percent;
        }
        return steps;
    }
};

class TestPlaylistPlay : public QObject {
    Q_OBJECT
  private slots:
    void playWritesTemporaryPlaylist();
    void shuffleWritesEachEntryOnce_data();
    void shuffleWritesEachEntryOnce();
    void shuffleIsUniform();
    void shuffleOfNothingAndAfterError();
    void gaugeShowsItsProgress_data();
    void gaugeShowsItsProgress();
    void playNow();
};

void TestPlaylistPlay::playWritesTemporaryPlaylist() {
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

void TestPlaylistPlay::shuffleWritesEachEntryOnce_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("1") << 1;
    QTest::newRow("300") << 300;
}

void TestPlaylistPlay::shuffleWritesEachEntryOnce() {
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
    const GaugeWatch watch(gauge, count);
    p.Click(partOf<QPushButton>(p.form, "shufflePlayButton"));
    QCOMPARE(watch.percents, GaugeWatch::wholePercentages(count));
    QVERIFY(watch.alwaysShown);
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

void TestPlaylistPlay::shuffleIsUniform() {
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

void TestPlaylistPlay::shuffleOfNothingAndAfterError() {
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

void TestPlaylistPlay::gaugeShowsItsProgress_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first step") << -1 << "";
    QTest::newRow("none") << 0 << "0%";
    QTest::newRow("a quarter") << 50 << "25%";
    QTest::newRow("two thirds") << 133 << "66%";
    QTest::newRow("all") << 200 << "100%";
}

// A navy bar from the left as far as the value goes, white after it, and the percentage written
// across both in the colour of the other.
void TestPlaylistPlay::gaugeShowsItsProgress() {
    QFETCH(int, value);
    QFETCH(QString, text);
    Playlist p;
    QProgressBar* gauge = partOf<QProgressBar>(p.form, "playlistGauge");
    gauge->setMaximum(200);
    if (value < 0)
        gauge->reset(); // below the range: nothing done yet
    else
        gauge->setValue(value);
    QCOMPARE(gauge->text(), text);
    const QImage image = gauge->grab().toImage();
    const QRect inside = image.rect().adjusted(1, 1, -1, -1);
    const int filled = std::max(0, inside.width() * value / 200);
    const QColor navy(0, 0, 128), white(Qt::white);
    for (int x = inside.left(); x <= inside.right(); ++x) // the first row inside holds no text
        QCOMPARE(image.pixelColor(x, inside.top()), x - inside.left() < filled ? navy : white);
    int written = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor shown = image.pixelColor(x, y);
            const QColor under = x - inside.left() < filled ? navy : white;
            written += shown != under;
        }
    QCOMPARE(written > 0, !text.isEmpty());
}

void TestPlaylistPlay::playNow() {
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

QTEST_MAIN(TestPlaylistPlay)
#include "test_playlist_play.moc"
