// One Reveillo per user and display, with the real program on the offscreen
// platform: starts at the same moment, a start after a killed instance, and
// the names that tell displays apart.
#include "startup/single_instance.h"
#include "support/reveillo_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <signal.h>

namespace {

constexpr int kStartMs = 60000; // a generous bound for a sanitizer build on a busy machine

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString lockPath_;
    QString socketPath_;

    std::unique_ptr<QProcess> start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = reveilloEnvironment(temp_.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(reveilloPath(), {});
        return process;
    }
    static void killAndWait(QProcess& process) {
        process.kill();
        QVERIFY(process.waitForFinished(kStartMs));
    }

  private slots:
    void initTestCase() {
        QVERIFY(makeUserFolders(temp_.path()));
        // The offscreen platform has no DISPLAY: the instance is named by the id alone.
        const QString base = temp_.path() + "/runtime/" + singleInstanceName("");
        lockPath_ = base + ".lock";
        socketPath_ = base + ".socket";
    }

    // Ten times two starts at the same moment: one stays, the other hands over
    // and ends with status 0. Each round's survivor is killed, so every later
    // round also starts over a dead instance's lock and socket.
    void simultaneousStarts() {
        for (int round = 0; round < 10; ++round) {
            auto first = start();
            auto second = start();
            QVERIFY(first->waitForStarted() && second->waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(first->state() == QProcess::NotRunning ||
                                         second->state() == QProcess::NotRunning,
                                     kStartMs);
            QProcess& ended = first->state() == QProcess::NotRunning ? *first : *second;
            QProcess& running = &ended == first.get() ? *second : *first;
            QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
            QCOMPARE(ended.exitCode(), 0);
            QCOMPARE(running.state(), QProcess::Running);
            QCOMPARE(lockOwner(lockPath_), running.processId());
            QVERIFY(QFile::exists(socketPath_));
            killAndWait(running);
        }
    }

    // kill -9 leaves the lock file and the socket behind; the next start takes
    // over both and answers later starts.
    void startAfterKill() {
        auto crashed = start();
        QTRY_VERIFY_WITH_TIMEOUT(
            lockOwner(lockPath_) == crashed->processId() && QFile::exists(socketPath_), kStartMs);
        ::kill(pid_t(crashed->processId()), SIGKILL);
        QVERIFY(crashed->waitForFinished(kStartMs));
        QVERIFY(QFile::exists(lockPath_));
        QVERIFY(QFile::exists(socketPath_));

        auto next = start();
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(lockPath_), next->processId(), kStartMs);
        auto later = start();
        QVERIFY(later->waitForFinished(kStartMs));
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
        killAndWait(*next);
    }

    void names_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("name");
        QTest::newRow("local display") << ":0"
                                       << "io.github.reveillo.Reveillo-_0";
        QTest::newRow("screen number dropped") << ":0.1"
                                               << "io.github.reveillo.Reveillo-_0";
        QTest::newRow("remote display") << "localhost:10.0"
                                        << "io.github.reveillo.Reveillo-localhost_10";
        QTest::newRow("dotted host kept") << "box.lan:1"
                                          << "io.github.reveillo.Reveillo-box.lan_1";
        QTest::newRow("launchd path")
            << "/private/tmp/launch-x/org.x:0"
            << "io.github.reveillo.Reveillo-_private_tmp_launch-x_org.x_0";
        QTest::newRow("no display") << ""
                                    << "io.github.reveillo.Reveillo";
    }
    void names() {
        QFETCH(QString, display);
        QFETCH(QString, name);
        QCOMPARE(singleInstanceName(display), name);
    }

    // Another display is another instance.
    void displaysDoNotMeet() {
        const QString folder = temp_.path() + "/runtime";
        SingleInstance one(singleInstanceName(":1"), folder);
        SingleInstance two(singleInstanceName(":2"), folder);
        SingleInstance oneAgain(singleInstanceName(":1.0"), folder);
        QVERIFY(one.tryBecomePrimary());
        QVERIFY(two.tryBecomePrimary());
        QVERIFY(!oneAgain.tryBecomePrimary());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
