// Reveillo's side of the wake timers: finding the helper where a build and
// an installation put it, starting it, and the status its answers give,
// reached through the event loop.

#include "platform/helper_wake_timers.h"
#include "support/timer_fds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <signal.h>
#include <unistd.h>

namespace {

using State = WakeStatus::State;

// Collects every status a listener is given.
struct StatusLog {
    std::vector<WakeStatus> seen;
    std::size_t looked = 0; // statuses next() has gone past
    explicit StatusLog(WakeTimers& timers) {
        timers.addListener([this](const WakeStatus& status) { seen.push_back(status); });
    }
    // The next status other than Waiting, running the event loop until it comes.
    std::optional<WakeStatus> next() {
        const auto found = [&] {
            for (; looked < seen.size(); ++looked)
                if (seen[looked].state != State::Waiting)
                    return true;
            return false;
        };
        if (!QTest::qWaitFor(found, 10000))
            return std::nullopt;
        return seen[looked++];
    }
};

void writeExecutable(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool processGone(qint64 pid) {
    return kill(static_cast<pid_t>(pid), 0) != 0;
}

} // namespace

class TestWakeTimers : public QObject {
    Q_OBJECT
  private slots:
    // Beside the program first (a build folder), then <prefix>/lib/reveillo/.
    void findHelper_data() {
        QTest::addColumn<QStringList>("files"); // relative to <prefix>; "!" not executable
        QTest::addColumn<QString>("found");
        QTest::newRow("beside the program")
            << QStringList{"bin/reveillo-wake"} << "bin/reveillo-wake";
        QTest::newRow("installed")
            << QStringList{"lib/reveillo/reveillo-wake"} << "lib/reveillo/reveillo-wake";
        QTest::newRow("beside wins over installed")
            << QStringList{"bin/reveillo-wake", "lib/reveillo/reveillo-wake"}
            << "bin/reveillo-wake";
        QTest::newRow("not executable") << QStringList{"!bin/reveillo-wake"} << QString();
        QTest::newRow("a folder of that name") << QStringList{"bin/reveillo-wake/"} << QString();
        QTest::newRow("none") << QStringList{} << QString();
    }
    void findHelper() {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        QTemporaryDir prefix;
        const QString root = prefix.path() + '/';
        QDir().mkpath(root + "bin");
        for (const QString& file : files) {
            if (file.endsWith('/'))
                QDir().mkpath(root + file);
            else if (file.startsWith('!'))
                QFile(root + file.mid(1)).open(QIODevice::WriteOnly);
            else
                writeExecutable(root + file);
        }
        const std::optional<std::string> helper =
            findWakeHelper(QFile::encodeName(root + "bin/").toStdString());
        QCOMPARE(helper ? QString::fromStdString(*helper) : QString(),
                 found.isEmpty() ? QString() : root + found);
        QCOMPARE(QString::fromStdString(
                     installedWakeHelperPath(QFile::encodeName(root + "bin/").toStdString())),
                 root + "lib/reveillo/reveillo-wake");
    }

    // Armed through the real helper: the listener hears it, the kernel holds
    // one timer per moment, a new arm replaces them, and the end of Reveillo's
    // side ends the helper.
    void armsAndEndsWithItsOwner() {
        auto timers = std::make_unique<HelperWakeTimers>(
            std::vector<std::string>{RV_WAKE_HELPER_BIN}, RV_WAKE_HELPER_BIN);
        StatusLog log(*timers);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        timers->arm({now + 3600, now + 7200});
        std::optional<WakeStatus> status = log.next();
        QVERIFY(status);
        if (status->state == State::NoAlarmClock)
            QSKIP("this kernel offers no CLOCK_REALTIME_ALARM timers");
        QCOMPARE(int(status->state), int(State::Armed));
        QCOMPARE(status->armed, 2);
        const qint64 pid = timers->helperProcessId();
        QVERIFY(pid > 0);
        QCOMPARE(timerFdsOf(pid).size(), std::size_t(2));

        timers->arm({now + 600});
        status = log.next();
        QVERIFY(status);
        QCOMPARE(status->armed, 1);
        QCOMPARE(timerFdsOf(pid).size(), std::size_t(1));
        QCOMPARE(timers->helperProcessId(), pid); // one helper for the whole run

        timers->clear();
        status = log.next();
        QVERIFY(status);
        QCOMPARE(int(status->state), int(State::Idle));
        QCOMPARE(timerFdsOf(pid).size(), std::size_t(0));

        timers.reset();
        QVERIFY(processGone(pid));
    }

    // What the helper cannot do reaches the status with the helper's path.
    void failures_data() {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("state");
        QTest::newRow("capability dropped")
            << QStringList{"setpriv", "--inh-caps=-all", "--bounding-set=-wake_alarm",
                           RV_WAKE_HELPER_BIN}
            << int(State::NoPermission);
        QTest::newRow("helper missing") << QStringList{} << int(State::HelperMissing);
        QTest::newRow("helper cannot start")
            << QStringList{"/nonexistent/reveillo-wake"} << int(State::Failed);
        QTest::newRow("helper ends") << QStringList{"/bin/true"} << int(State::HelperEnded);
    }
    void failures() {
        QFETCH(QStringList, command);
        QFETCH(int, state);
        if (command.startsWith("setpriv") && geteuid() != 0)
            QSKIP("setpriv needs root to drop a capability");
        std::vector<std::string> parts;
        for (const QString& part : command)
            parts.push_back(part.toStdString());
        HelperWakeTimers timers(parts, "/where/it/is/reveillo-wake");
        StatusLog log(timers);
        timers.arm({QDateTime::currentSecsSinceEpoch() + 3600});
        const std::optional<WakeStatus> status = log.next();
        QVERIFY(status);
        QCOMPARE(int(status->state), state);
        QCOMPARE(status->helperPath, std::string("/where/it/is/reveillo-wake"));
        QCOMPARE(status->armed, 0);
    }
};

QTEST_GUILESS_MAIN(TestWakeTimers)
#include "test_wake_timers.moc"
