/*
 * Checks how userDirectory finds one key in the text of an XDG user-dirs file and expands $HOME.
 * The text, the key and the home directory are passed in as strings, so the result does not depend
 * on the account that runs the test. Rows that expect "-" are lines that must give no directory.
 */
#include "core/user_dirs.h"

#include <QTest>

class TestUserDirs : public QObject {
    Q_OBJECT

  private slots:
    void musicDirectory_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected"); // "-" for none
        QTest::newRow("under home")
            << QByteArray("XDG_MUSIC_DIR=\"$HOME/Music\"\n") << "/home/u/Music";
        QTest::newRow("absolute") << QByteArray("XDG_MUSIC_DIR=\"/srv/music\"\n") << "/srv/music";
        QTest::newRow("home itself") << QByteArray("XDG_MUSIC_DIR=\"$HOME\"\n") << "/home/u";
        QTest::newRow("blanks around =")
            << QByteArray("  XDG_MUSIC_DIR = \"$HOME/Musik\"\n") << "/home/u/Musik";
        // After C++ unescaping the file text is $HOME/My \"Songs\", so the parser has to drop each
        // backslash and must not end the value at the first inner quote.
        QTest::newRow("escaped quote and blank")
            << QByteArray("XDG_MUSIC_DIR=\"$HOME/My \\\"Songs\\\"\"\n") << "/home/u/My \"Songs\"";
        QTest::newRow("among other keys and comments")
            << QByteArray("# written by xdg-user-dirs-update\n"
                          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                          "#XDG_MUSIC_DIR=\"$HOME/Old\"\n"
                          "XDG_MUSIC_DIR=\"$HOME/Musique\"\n"
                          "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n")
            << "/home/u/Musique";
        QTest::newRow("later line wins")
            << QByteArray("XDG_MUSIC_DIR=\"$HOME/A\"\nXDG_MUSIC_DIR=\"$HOME/B\"\n") << "/home/u/B";
        QTest::newRow("no line end at the end")
            << QByteArray("XDG_MUSIC_DIR=\"$HOME/Music\"") << "/home/u/Music";
        QTest::newRow("relative value") << QByteArray("XDG_MUSIC_DIR=\"Music\"\n") << "-";
        // $HOME counts only as a whole path component: a slash or the closing quote must follow
        // it. Plain text replacement would give /home/uWORK here.
        QTest::newRow("$HOME glued to a name")
            << QByteArray("XDG_MUSIC_DIR=\"$HOMEWORK\"\n") << "-";
        QTest::newRow("unquoted") << QByteArray("XDG_MUSIC_DIR=$HOME/Music\n") << "-";
        QTest::newRow("unterminated") << QByteArray("XDG_MUSIC_DIR=\"$HOME/Music\n") << "-";
        // The key must match up to its end; a prefix test would accept this line.
        QTest::newRow("longer key") << QByteArray("XDG_MUSIC_DIRS=\"$HOME/Music\"\n") << "-";
        QTest::newRow("missing") << QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n") << "-";
        QTest::newRow("empty file") << QByteArray() << "-";
    }
    void musicDirectory() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        const auto found = userDirectory(text.toStdString(), "XDG_MUSIC_DIR", "/home/u");
        // "-" stands for an empty optional and cannot be mistaken for a result, since the paths
        // expected here are absolute.
        QCOMPARE(found ? QString::fromStdString(*found) : QString("-"), expected);
    }
};

QTEST_APPLESS_MAIN(TestUserDirs)
#include "test_user_dirs.moc"
