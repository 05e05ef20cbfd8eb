// Players on record: a file for each running player that lets a later launcher, or a later
// run of Reveillo, end it; a process that only reuses a recorded id is never signalled.
#include "core/process_record.h"
#include "platform/player_records.h"
#include "platform/posix_player_launcher.h"
#include "support/process_list.h"
#include "support/standin.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace {

// The start time /proc shows for `pid` now.
std::uint64_t StartTimeOf(pid_t pid) {
    QFile file(QString("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return processStartTime(file.readAll().toStdString()).value_or(0);
}

} // namespace

class TestPlayerRecords : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString folder_;
    QString out_;

    // Starts the stand-in through `launcher`; it ends on its own after `seconds`. Returns its
    // pid once it runs.
    pid_t StartStandin(PlayerLauncher& launcher, int seconds) {
        const int before = StandinLines(out_).size();
        qputenv("RV_STANDIN_SECONDS", QByteArray::number(seconds));
        const std::vector<pid_t> running = ChildPids();
        launcher.start({StandinPlayerPath(), "song.mp3"});
        if (!QTest::qWaitFor([&] { return StandinLines(out_).size() > before; }, 10000))
            return 0;
        for (const pid_t pid : ChildPids()) {
            if (std::find(running.begin(), running.end(), pid) == running.end())
                return pid;
        }
        return 0;
    }
    static std::vector<pid_t> ChildPids() {
        std::vector<pid_t> pids;
        for (const ProcessEntry& entry : Children())
            pids.push_back(entry.pid);
        return pids;
    }
    QStringList Records() const { return QDir(folder_).entryList(QDir::Files); }
    QByteArray RecordText(const QString& name) const {
        QFile file(folder_ + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void WriteRecord(const QString& name, const QByteArray& text) {
        QDir().mkpath(folder_);
        QFile file(folder_ + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static bool Untouched(pid_t pid) {
        for (const ProcessEntry& child : Children()) {
            if (child.pid == pid)
                return child.state != 'Z' &&
                       PendingSignals(pid) == "0000000000000000 0000000000000000 ";
        }
        return false;
    }

  private slots:
    void initTestCase() {
        QVERIFY(temp_.isValid());
        folder_ = temp_.filePath("runtime/reveillo");
        out_ = temp_.filePath("out.txt");
        QVERIFY(QDir().mkpath(temp_.filePath("runtime")));
        qputenv("RV_STANDIN_OUT", QFile::encodeName(out_));
        qunsetenv("RV_STANDIN_WINDOW");
    }
    void init() {
        QFile::remove(out_);
        QDir(folder_).removeRecursively();
        QVERIFY(Children().empty());
    }
    void cleanup() {
        for (const pid_t pid : ChildPids())
            kill(pid, SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
    }

    void recordsThePlayerUntilItEnds_data() {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("ended by Stop") << true;
        QTest::newRow("ended on its own") << false;
    }
    // The record names the player's pid and start time, in a folder only the user may enter,
    // and goes when the player ends.
    void recordsThePlayerUntilItEnds() {
        QFETCH(bool, stopped);
        PosixPlayerLauncher launcher(folder_.toStdString());
        const pid_t pid = StartStandin(launcher, stopped ? 60 : 2);
        QVERIFY(pid > 0);
        const QString name = QString("player-%1").arg(pid);
        QCOMPARE(Records(), QStringList{name});
        QCOMPARE(RecordText(name), QString("%1 %2\n").arg(pid).arg(StartTimeOf(pid)).toUtf8());
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(folder_).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
        if (stopped)
            launcher.stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
        QCOMPARE(Records(), QStringList());
    }

    // A player started by a launcher that is gone, as after Reveillo was closed and started
    // again, is ended by the next launcher's stopAll.
    void stopEndsThePlayersOfAnEarlierRun() {
        auto earlier = std::make_unique<PosixPlayerLauncher>(folder_.toStdString());
        const pid_t pid = StartStandin(*earlier, 60);
        QVERIFY(pid > 0);
        earlier.reset();
        QVERIFY(Untouched(pid));
        PosixPlayerLauncher later(folder_.toStdString());
        later.stopAll();
        QTRY_VERIFY_WITH_TIMEOUT(Children().empty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(Records(), QStringList(), 10000);
    }

    void leavesOtherProcessesAlone_data() {
        QTest::addColumn<QString>("record"); // %1: the live process's pid, %2: its start time
        QTest::newRow("the id reused by a later process") << "%1 %2\n";
        QTest::newRow("no process with the id") << "%1 %2\n";
        QTest::newRow("torn record") << "%1 %2";
        QTest::newRow("file name of another id") << "%1 %2\n";
    }
    // Records that do not name a running player are dropped, and nothing is signalled: not the
    // live process whose id a record holds with another start time, not anything else.
    void leavesOtherProcessesAlone() {
        QFETCH(QString, record);
        const QByteArray tag = QTest::currentDataTag();
        PosixPlayerLauncher unrecorded("");
        const pid_t pid = StartStandin(unrecorded, 60);
        QVERIFY(pid > 0);
        const std::uint64_t start = StartTimeOf(pid) + (tag.startsWith("the id reused") ? 1 : 0);
        const qint64 id = tag.startsWith("no process") ? 99999999 : pid;
        const QString name = QString("player-%1").arg(tag.startsWith("file name") ? pid + 1 : id);
        WriteRecord(name, record.arg(id).arg(start).toUtf8());

        PosixPlayerLauncher launcher(folder_.toStdString());
        launcher.stopAll();
        QVERIFY(Untouched(pid));
        QCOMPARE(Records(), QStringList());
    }

    void folderFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("runtimeDir"); // null: unset
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << QByteArray("/run/user/1000") << "/run/user/1000/reveillo/";
        QTest::newRow("unset: no records") << QByteArray() << "";
        QTest::newRow("relative: no records") << QByteArray("run/user") << "";
    }
    void folderFromTheEnvironment() {
        QFETCH(QByteArray, runtimeDir);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        if (runtimeDir.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeDir);
        const std::string found = PlayerRecords::defaultFolder();
        if (wasSet)
            qputenv("XDG_RUNTIME_DIR", saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(QString::fromStdString(found), folder);
    }
};

QTEST_GUILESS_MAIN(TestPlayerRecords)
#include "test_player_records.moc"
