#include "platform/posix_player_launcher.h"
#include "support/process_list.h"
#include "support/standin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

std::vector<std::string> ToStd(const QStringList& list) {
    std::vector<std::string> result;
    for (const QString& item : list) {
        result.push_back(item.toStdString());
    }
    return result;
}

} // namespace

class TestPlayerLauncher : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString previousDir_;
    QString out_;
    std::unique_ptr<PosixPlayerLauncher> launcher_;

    // Starts the stand-in with `args`; it ends on its own after `seconds`.
    void StartStandin(const QStringList& args, int seconds) {
        // Set before the start, because a change made here later does not reach a process that
        // already runs.
        qputenv("RV_STANDIN_SECONDS", QByteArray::number(seconds));
        launcher_->start(ToStd(QStringList{QString::fromStdString(StandinPlayerPath())} + args));
    }
    int RecordCount() const {
        return StandinLines(out_).count(QString::fromStdString(StandinPlayerPath()));
    }

  private slots:
    void initTestCase() {
        QVERIFY(temp_.isValid());
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(temp_.path()));
        qputenv("RV_STANDIN_OUT", QFile::encodeName(temp_.filePath("out.txt")));
        qunsetenv("RV_STANDIN_WINDOW");
        out_ = temp_.filePath("out.txt");
    }
    void cleanupTestCase() { QDir::setCurrent(previousDir_); }
    void init() {
        // Lines from an earlier test would spoil both the run counts and the exact comparisons of
        // the record.
        QFile::remove(out_);
        launcher_ = std::make_unique<PosixPlayerLauncher>();
        QVERIFY(Children().empty());
    }
    void cleanup() {
        // A test that failed half way may leave players running for up to 60 seconds, and init of
        // the next test demands that there are no children.
        launcher_->stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
        launcher_.reset();
    }

    void passesArgumentsUnchanged_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("one file") << QStringList{"/music/song.mp3"};
        QTest::newRow("blanks") << QStringList{"/my music/Song name .mp3"};
        QTest::newRow("shell characters") << QStringList{"$(touch x);"};
        QTest::newRow("quotes and globs") << QStringList{"'a' \"b\" `touch y` *|&>z"};
        // No argument and one empty argument are different commands, and the record has to tell
        // them apart.
        QTest::newRow("no argument") << QStringList{};
        QTest::newRow("empty argument") << QStringList{""};
        QTest::newRow("two arguments") << QStringList{"a b", "c"};
    }
    // No shell sees the arguments: nothing is split, expanded or run.
    void passesArgumentsUnchanged() {
        QFETCH(QStringList, args);
        StartStandin(args, 0);
        const QStringList expected =
            StandinRecord(QStringList{QString::fromStdString(StandinPlayerPath())} + args);
        QTRY_COMPARE_WITH_TIMEOUT(StandinLines(out_), expected, 10000);
        // The working directory is the temporary folder, so a shell that ran the rows above would
        // leave its traces here: x and y from the touch commands, z from the redirection.
        QVERIFY(!QFile::exists("x"));
        QVERIFY(!QFile::exists("y"));
        QVERIFY(!QFile::exists("z"));
    }

    // A player that ends is reaped: no zombie is left behind.
    void reapsEndedPlayers() {
        for (int i = 0; i < 3; ++i) {
            StartStandin({"song.mp3"}, 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(RecordCount(), 3, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
    }

    void missingPlayerStartsNothing() {
        launcher_->start({temp_.filePath("no such player").toStdString(), "song.mp3"});
        // An empty command has not even a program to run; it must be taken without starting
        // anything.
        launcher_->start({});
        // The player's path is taken as it stands, never searched along PATH.
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", RV_SUPPORT_BIN_DIR ":" + path);
        launcher_->start({"standin_player", "song.mp3"});
        qputenv("PATH", path);
        // Checked at once, without a timeout: when start returns, a failed attempt must already
        // have left no child.
        QVERIFY(Children().empty());
    }

    // Each player leads a session of its own, and StopAll ends every running one.
    void stopAllEndsRunningPlayers() {
        // The players would run for 60 seconds, far beyond the 10 second timeout below, so when
        // they are gone in time it is stopAll that ended them.
        StartStandin({"one.mp3"}, 60);
        StartStandin({"two.mp3"}, 60);
        QTRY_COMPARE_WITH_TIMEOUT(RecordCount(), 2, 10000);
        const std::vector<ProcessEntry> children = Children();
        QCOMPARE(children.size(), size_t(2));
        for (const ProcessEntry& child : children) {
            // A process whose session id equals its own pid is the leader of that session.
            QCOMPARE(getsid(child.pid), child.pid);
        }
        launcher_->stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
    }

    // The whole process group goes, also what the player started itself.
    void stopAllEndsThePlayersGroup() {
        // The shell writes "started" only after it has put sleep in the background, so once that
        // line is read both processes exist. The wait keeps the shell alive as the parent of the
        // sleep.
        const QString script = QString("sleep 60 & echo started >> '%1'; wait").arg(out_);
        launcher_->start({"/bin/sh", "-c", script.toStdString()});
        QTRY_COMPARE_WITH_TIMEOUT(StandinLines(out_), QStringList{"started"}, 10000);
        const std::vector<ProcessEntry> children = Children();
        // Only the shell is a child of this process; the sleep is a child of the shell.
        QCOMPARE(children.size(), size_t(1));
        const pid_t session = children.front().pid;
        QVERIFY(!SessionEmpty(session));
        launcher_->stopAll();
        // Children() would be empty as soon as the shell is gone. Asking for the session also
        // finds a sleep that was left behind.
        QTRY_VERIFY_WITH_TIMEOUT(SessionEmpty(session), 10000);
    }

    // A player runs when a process of this user runs its executable file,
    // named by any path that leads to it; another user's process does not
    // count. A private copy of the stand-in, so no other test's run counts.
    void instanceRunning_data() {
        QTest::addColumn<QString>("runAs"); // "": this user
        QTest::addColumn<QString>("asked"); // the path asked about, in the test folder
        QTest::addColumn<bool>("running");
        QTest::newRow("none runs") << "none"
                                   << "player" << false;
        QTest::newRow("this user runs it") << ""
                                           << "player" << true;
        QTest::newRow("asked by a link") << ""
                                         << "link to player" << true;
        // The other file has the same content, so a match has to go by which file is run, not by
        // what is in it.
        QTest::newRow("another file") << ""
                                      << "other player" << false;
        QTest::newRow("no such file") << ""
                                      << "gone" << false;
        QTest::newRow("another user runs it") << "nobody"
                                              << "player" << false;
    }
    void instanceRunning() {
        QFETCH(QString, runAs);
        QFETCH(QString, asked);
        QFETCH(bool, running);
        QTemporaryDir folder;
        // A temporary folder is open to its owner alone. Others need to read and enter it, or the
        // player could not be run from it as another user.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner | QFile::ReadOther |
                                                         QFile::ExeOther));
        const QString player = folder.filePath("player");
        QVERIFY(QFile::copy(QString::fromStdString(StandinPlayerPath()), player));
        QVERIFY(QFile::copy(QString::fromStdString(StandinPlayerPath()),
                            folder.filePath("other player")));
        QVERIFY(QFile::link(player, folder.filePath("link to player")));
        QProcess instance;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Values set by other tests must not reach this instance: a running time of 0 would end it
        // before it is asked about, and its record would go into the shared output file.
        environment.remove("RV_STANDIN_SECONDS");
        environment.remove("RV_STANDIN_OUT");
        instance.setProcessEnvironment(environment);
        if (runAs == "nobody") {
            if (getuid() != 0)
                QSKIP("only root can run a process as another user");
            // setpriv replaces itself with the player, so processId() is the player's own pid.
            // Being started may still mean that setpriv is running, which is why /proc is polled
            // below.
            instance.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", player});
        } else if (runAs.isEmpty()) {
            instance.start(player, {"instance"});
        }
        if (runAs != "none")
            QVERIFY(instance.waitForStarted());
        // The process is under way once /proc shows it running the player.
        QTRY_VERIFY(runAs == "none" ||
                    QFile::symLinkTarget(QString("/proc/%1/exe").arg(instance.processId())) ==
                        QFileInfo(player).canonicalFilePath());
        QCOMPARE(launcher_->instanceRunning(folder.filePath(asked).toStdString()), running);
        // In the row where nothing was started, both calls have no effect.
        instance.kill();
        instance.waitForFinished();
    }

    // Players outlive the launcher; it returns at once and sends them nothing.
    // Its waiter still reaps a player that ends later.
    void destructionLeavesPlayersRunning() {
        StartStandin({"song.mp3"}, 60);
        QTRY_COMPARE_WITH_TIMEOUT(RecordCount(), 1, 10000);
        const pid_t pid = Children().front().pid;
        QElapsedTimer timer;
        timer.start();
        // The player has most of its 60 seconds left, so a destructor that waited for it would go
        // far over the limit of one second.
        launcher_.reset();
        QVERIFY(timer.elapsed() < 1000);
        // cleanup calls stopAll through launcher_, so it must not stay null.
        launcher_ = std::make_unique<PosixPlayerLauncher>();
        const std::vector<ProcessEntry> children = Children();
        QCOMPARE(children.size(), size_t(1));
        QVERIFY(children.front().state != 'Z');
        // Both masks are zero: no signal is waiting for the player either, which its state alone
        // would not show.
        QCOMPARE(PendingSignals(pid), QByteArray("0000000000000000 0000000000000000 "));
        // The launcher that started this player is gone, so the test ends it by hand. The list of
        // children empties only if the player is still reaped.
        kill(pid, SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestPlayerLauncher)
#include "test_player_launcher.moc"
