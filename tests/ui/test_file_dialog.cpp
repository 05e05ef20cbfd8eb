// A file dialog's filter as the dialog shows it: the filter's words with its patterns once, in
// the form the dialog reads its patterns from.
#include "widgets/file_dialog.h"

#include <QTest>

// Checks how a filter written as "description|patterns" is turned into the text the dialog shows,
// one row for each way the description may or may not name its patterns already.
class TestFileDialog : public QObject {
    Q_OBJECT
  private slots:
    void shownFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("description names its pattern")
            << "Winplay3 Compatible Playlist (*.m3u)|*.m3u"
            << "Winplay3 Compatible Playlist (*.m3u)";
        // The patterns are already named, so none are added; only the comma goes, leaving a space
        // between them.
        QTest::newRow("patterns named with commas")
            << "Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3"
            << "Winplay3 Compatible (*.m3u *.mp3)";
        QTest::newRow("every file") << "Executable files (*)|*"
                                    << "Executable files (*)";
        // Here the patterns after the bar are appended in parentheses, with the semicolon turned
        // into a space.
        QTest::newRow("description names none") << "Playlists|*.m3u;*.pls"
                                                << "Playlists (*.m3u *.pls)";
        QTest::newRow("parentheses that are no patterns") << "Playlists (Winamp)|*.m3u"
                                                          << "Playlists (Winamp) (*.m3u)";
        // Naming some pattern is not enough: *.txt is not *.m3u, so the real one is still
        // appended.
        QTest::newRow("description names other patterns") << "Lists (*.txt)|*.m3u"
                                                          << "Lists (*.txt) (*.m3u)";
    }
    void shownFilter() {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        FileDialog dialog;
        dialog.filter = filter;
        QCOMPARE(dialog.shownFilter(), shown);
    }
};

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
