// What a start of the player reports: the errno of a start that failed, and
// later how the started process ended, with real processes (the tests'
// stand-in player).
#include "platform/posix_player_launcher.h"
#include "support/standin.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>

namespace {

// The argument vector for a start: the program's path first, then the song it is given.
std::vector<std::string> Standin() {
    return {StandinPlayerPath(), "song.mp3"};
}

// Puts the kind of end and its number into one text, so a single comparison checks both: bySignal
// with code 15 gives "signal 15", code 3 without it "exit 3". No end gives "running", also for an
// id the launcher never gave out.
QString EndText(const std::optional<PlayerEnd>& end) {
    if (!end)
        return "running";
    return QString(end->bySignal ? "signal %1" : "exit %1").arg(end->code);
}

} // namespace

class TestPlayerWatch : public QObject {
    Q_OBJECT
    QTemporaryDir temp_;

  private slots:
    void init() {
        qunsetenv("RV_STANDIN_WINDOW");
        qunsetenv("RV_STANDIN_EXIT");
        qunsetenv("RV_STANDIN_SIGNAL");
        qputenv("RV_STANDIN_OUT", QFile::encodeName(temp_.filePath("out.txt")));
    }

    // Environment for the stand-in: "NAME=value" each; it runs `seconds`.
    void endOfReportsHowThePlayerEnded_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("end");
        QTest::newRow("exit 0 at once") << QStringList{} << "exit 0";
        QTest::newRow("exit 3 at once") << QStringList{"RV_STANDIN_EXIT=3"} << "exit 3";
        QTest::newRow("killed") << QStringList{"RV_STANDIN_SIGNAL=9"} << "signal 9";
        QTest::newRow("interrupted") << QStringList{"RV_STANDIN_SIGNAL=2"} << "signal 2";
    }
    void endOfReportsHowThePlayerEnded() {
        QFETCH(QStringList, environment);
        QFETCH(QString, end);
        // Splits at the first "=" only: "RV_STANDIN_EXIT=3" gives the name RV_STANDIN_EXIT and the
        // value 3.
        for (const QString& variable : environment)
            qputenv(variable.section('=', 0, 0).toUtf8(), variable.section('=', 1).toUtf8());
        qputenv("RV_STANDIN_SECONDS", "0");
        PosixPlayerLauncher launcher;
        const PlayerStart start = launcher.start(Standin());
        QVERIFY(start.started());
        QCOMPARE(start.error, 0);
        // The process ends in its own time, so the end is polled for up to ten seconds and reads
        // "running" until then.
        QTRY_COMPARE_WITH_TIMEOUT(EndText(launcher.endOf(start.id)), end, 10000);
        // Asks for the same id again: an end that was reported once stays available. Only exit 0
        // counts as no failure; an end by any signal in the table is one.
        QCOMPARE(launcher.endOf(start.id)->failed(), end != "exit 0");
    }

    // How long the player ran, on a monotonic clock: a second for a
    // stand-in that plays a second, less for one that ends at once.
    void endTellsHowLongThePlayerRan() {
        PosixPlayerLauncher launcher;
        qputenv("RV_STANDIN_SECONDS", "1");
        const PlayerStart second = launcher.start(Standin());
        // A process gets its environment when it starts, so this change reaches the second player
        // and leaves the first at one second.
        qputenv("RV_STANDIN_SECONDS", "0");
        const PlayerStart atOnce = launcher.start(Standin());
        QTRY_VERIFY_WITH_TIMEOUT(launcher.endOf(second.id) && launcher.endOf(atOnce.id), 10000);
        QVERIFY2(launcher.endOf(second.id)->ran >= std::chrono::seconds(1),
                 qPrintable(QString::number(launcher.endOf(second.id)->ran.count())));
        QVERIFY(launcher.endOf(atOnce.id)->ran < launcher.endOf(second.id)->ran);
    }

    void runningPlayerHasNoEndUntilStopped() {
        qputenv("RV_STANDIN_SECONDS", "60");
        PosixPlayerLauncher launcher;
        const PlayerStart first = launcher.start(Standin());
        const PlayerStart second = launcher.start(Standin());
        QVERIFY(first.started() && second.started());
        // Both players run the same command, so only the id tells their ends apart.
        QVERIFY(first.id != second.id);
        QCOMPARE(EndText(launcher.endOf(first.id)), QString("running"));
        launcher.stopAll();
        // stopAll asks with SIGTERM, which is signal 15 on Linux. The end shows only once the
        // process has gone, hence the wait for each player.
        QTRY_COMPARE_WITH_TIMEOUT(EndText(launcher.endOf(first.id)), QString("signal 15"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(EndText(launcher.endOf(second.id)), QString("signal 15"), 10000);
        QCOMPARE(EndText(launcher.endOf(second.id + 1)), QString("running")); // never given out
    }

    void failedStartReportsTheCause_data() {
        QTest::addColumn<QString>("player"); // relative to the temporary folder
        QTest::addColumn<int>("error");
        QTest::newRow("no such file") << "missing" << ENOENT;
        QTest::newRow("not executable") << "plain.txt" << EACCES;
        QTest::newRow("a directory") << "folder" << EACCES;
        // A null QString stands for an empty vector here, with not even a program name in it;
        // start must refuse it with EINVAL.
        QTest::newRow("no argument vector") << QString() << EINVAL;
    }
    void failedStartReportsTheCause() {
        QFETCH(QString, player);
        QFETCH(int, error);
        // Opening for writing creates the file without execute permission, which gives the EACCES
        // row its cause. The folder is shared by the rows, and repeating this step and the mkpath
        // below does no harm.
        QFile plain(temp_.filePath("plain.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QDir(temp_.path()).mkpath("folder");
        PosixPlayerLauncher launcher;
        const std::vector<std::string> argv =
            player.isNull() ? std::vector<std::string>{}
                            : std::vector<std::string>{temp_.filePath(player).toStdString()};
        const PlayerStart start = launcher.start(argv);
        // The cause is known as soon as start returns, so nothing is polled here.
        QVERIFY(!start.started());
        QCOMPARE(start.error, error);
    }
};

QTEST_GUILESS_MAIN(TestPlayerWatch)
#include "test_player_watch.moc"
