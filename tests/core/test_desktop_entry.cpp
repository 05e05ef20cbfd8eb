/*
 * Checks how a program path becomes the Exec line of an autostart entry, and how such an entry is
 * judged to be switched on or off. The path passes two layers: it is first quoted as a command
 * argument, then escaped again as a string value of the file. The first test looks at the quoting
 * alone, the second at the finished line. The last feeds entry texts, among them one just
 * generated, to the function that decides whether autostart is active.
 */
#include "core/desktop_entry.h"

#include <QTest>

class TestDesktopEntry : public QObject {
    Q_OBJECT

  private slots:
    // Quotes are added only when a character calls for them. Inside them the dollar sign,
    // backtick, double quote and backslash also get a backslash; a blank, single quote or tilde
    // needs no more than the quotes. The expected values are C++ literals, so "\\$" there stands
    // for one backslash and a dollar sign.
    void quoteExecArgument_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain path") << "/usr/bin/reveillo"
                                    << "/usr/bin/reveillo";
        QTest::newRow("blank") << "/opt/My Apps/reveillo"
                               << "\"/opt/My Apps/reveillo\"";
        QTest::newRow("dollar") << "/opt/a$b"
                                << "\"/opt/a\\$b\"";
        QTest::newRow("backtick") << "/opt/a`b"
                                  << "\"/opt/a\\`b\"";
        QTest::newRow("double quote") << "/opt/a\"b"
                                      << "\"/opt/a\\\"b\"";
        QTest::newRow("backslash") << "/opt/a\\b"
                                   << "\"/opt/a\\\\b\"";
        QTest::newRow("single quote, not escaped") << "/home/it's/reveillo"
                                                   << "\"/home/it's/reveillo\"";
        QTest::newRow("tilde") << "/srv/~user/reveillo"
                               << "\"/srv/~user/reveillo\"";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled. That is
        // independent of quoting: here it is doubled without quotes, in the next row within them.
        QTest::newRow("percent doubled, no quotes") << "/opt/100%/reveillo"
                                                    << "/opt/100%%/reveillo";
        QTest::newRow("percent doubled inside quotes") << "/opt/100% sure/reveillo"
                                                       << "\"/opt/100%% sure/reveillo\"";
        QTest::newRow("UTF-8 needs no quotes") << "/opt/réveil/reveillo"
                                               << "/opt/réveil/reveillo";
    }
    void quoteExecArgument() {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(QString::fromStdString(::quoteExecArgument(argument.toStdString())), quoted);
    }

    // The string-type escape comes on top of the quoting: a literal backslash
    // in a quoted argument takes four in the file, a dollar sign "\\$".
    void execLineInTheEntry_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "/usr/bin/reveillo"
                               << "Exec=/usr/bin/reveillo";
        // The path has one backslash. Quoting makes it two, the string escape four, which the C++
        // literal spells with eight.
        QTest::newRow("blank and backslash") << "/opt/a\\b c/reveillo"
                                             << "Exec=\"/opt/a\\\\\\\\b c/reveillo\"";
        QTest::newRow("dollar") << "/opt/$x/reveillo"
                                << "Exec=\"/opt/\\\\$x/reveillo\"";
    }
    void execLineInTheEntry() {
        QFETCH(QString, path);
        QFETCH(QString, line);
        const QStringList lines =
            QString::fromStdString(autostartEntryText(path.toStdString())).split('\n');
        // The text is split into lines and contains() compares whole ones, so a stray blank or
        // carriage return at the end would fail the test.
        QVERIFY(lines.contains(line));
        QCOMPARE(lines.first(), QString("[Desktop Entry]"));
        QVERIFY(lines.contains("Icon=io.github.reveillo.Reveillo"));
        // The session shows the entry in the user's language: its comment comes in each one.
        QVERIFY(lines.contains("Comment[de]=Wecker, der mit MP3-Musik weckt"));
        QVERIFY(lines.contains("Comment[fr]=Réveil qui vous réveille en musique MP3"));
    }

    // An entry counts as active unless its main group says otherwise, so missing keys mean on.
    // Without a "[Desktop Entry]" group there is no valid entry, and the answer is off.
    void autostartEntryActive_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("active");
        QTest::newRow("the written entry")
            << QByteArray::fromStdString(autostartEntryText("/usr/bin/reveillo")) << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=x\nHidden=true\n") << false;
        QTest::newRow("hidden, blanks around =")
            << QByteArray("[Desktop Entry]\nHidden = true\n") << false;
        QTest::newRow("hidden=false") << QByteArray("[Desktop Entry]\nHidden=false\n") << true;
        QTest::newRow("switched off")
            << QByteArray("[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n") << false;
        QTest::newRow("CR LF lines") << QByteArray("[Desktop Entry]\r\nHidden=true\r\n") << false;
        // The key belongs to the group it stands in. A search through the whole text for
        // "Hidden=true" would wrongly switch this entry off.
        QTest::newRow("hidden in another group")
            << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n") << true;
        QTest::newRow("commented out") << QByteArray("[Desktop Entry]\n#Hidden=true\n") << true;
        QTest::newRow("no main group") << QByteArray("Exec=x\n[Other]\nExec=y\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void autostartEntryActive() {
        QFETCH(QByteArray, text);
        QFETCH(bool, active);
        QCOMPARE(::autostartEntryActive(text.toStdString()), active);
    }
};

QTEST_APPLESS_MAIN(TestDesktopEntry)
#include "test_desktop_entry.moc"
