// The wake helper as Reveillo meets it: a child process that answers each
// line of its input, holds its timers in the real kernel and ends when its
// input closes. Arming needs CAP_WAKE_ALARM, which root has (the tests run as
// root); setpriv takes it away for the refusal.

#include "core/unique_fd.h"
#include "support/timer_fds.h"

#include <QDateTime>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Drives the helper through its standard input and output, then compares each answer with the
// timers the kernel reports for that process. Each test starts its own `Helper`, builds a request
// with `setLine`, sends it with `ask` and counts the descriptors that `timerFdsOf` finds. Requests
// and answers go in strict turn, so a timer count is read only after the answer that confirms the
// change. Tests that arm timers turn an answer about missing kernel support or privileges into a
// skip before they compare it.
constexpr int kRealtimeAlarmClock = 8; // CLOCK_REALTIME_ALARM in fdinfo
constexpr int kTimerAbsolute = 1;      // TFD_TIMER_ABSTIME

qint64 now() {
    return QDateTime::currentSecsSinceEpoch();
}

// One running helper, started as `command` ends.
class Helper {
  public:
    // With a prefix such as `setpriv ...`, the prefix is the program started and the helper's path
    // its last argument. setpriv replaces itself with that command, so `pid()` is still the
    // helper's own and its timers can be looked up by it.
    explicit Helper(const QStringList& prefix = {}) {
        QStringList command = prefix;
        command << RV_WAKE_HELPER_BIN;
        // Standard error goes to the test's own output, so a diagnostic can't be mistaken for an
        // answer.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(command.takeFirst(), command);
        started_ = process_.waitForStarted(10000);
    }
    // End of input is the helper's signal to finish; the kill is only for one that has not ended
    // after 10 seconds.
    ~Helper() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    bool started() const { return started_; }
    qint64 pid() const { return process_.processId(); }
    QProcess& process() { return process_; }

    // Sends one line and returns the helper's one answer.
    QString ask(const QByteArray& line) {
        process_.write(line + "\n");
        // Output may arrive in pieces, so this waits until a whole line is buffered. The 10
        // seconds apply to each wait, and a helper that has ended also gives `<no answer>`.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return QStringLiteral("<no answer>");
        return QString::fromLatin1(process_.readLine()).trimmed();
    }

  private:
    QProcess process_;
    bool started_ = false;
};

// Moments 100 and 200 give `set 100 200`; an empty list gives a bare `set`.
QByteArray setLine(const QList<qint64>& moments) {
    QByteArray line = "set";
    for (const qint64 moment : moments)
        line += ' ' + QByteArray::number(moment);
    return line;
}

// Skips a test on a kernel that offers no alarm timers, naming why.
#define SKIP_WITHOUT_ALARM_TIMERS(answer)                                                          \
    if ((answer) == "error no-alarm-clock")                                                        \
        QSKIP("this kernel offers no CLOCK_REALTIME_ALARM timers (EINVAL/ENODEV/EOPNOTSUPP)");     \
    if (geteuid() != 0 && (answer) == "error no-permission")                                       \
        QSKIP("arming wake timers needs root or CAP_WAKE_ALARM");

} // namespace

class TestWakeHelper : public QObject {
    Q_OBJECT
  private slots:
    // The timer is on the wake clock, set to the absolute moment, and fires
    // there: a duplicate of the helper's own descriptor becomes readable.
    void armedTimerFires() {
        Helper helper;
        QVERIFY(helper.started());
        const qint64 moment = now() + 2;
        const QString answer = helper.ask(setLine({moment}));
        // QSKIP returns from the function it stands in, so the macro is expanded in the test body,
        // ahead of the comparison that would otherwise fail.
        SKIP_WITHOUT_ALARM_TIMERS(answer);
        QCOMPARE(answer, QStringLiteral("ok 1"));
        const std::vector<TimerFd> timers = timerFdsOf(helper.pid());
        QCOMPARE(timers.size(), std::size_t(1));
        QCOMPARE(timers[0].clockId, kRealtimeAlarmClock);
        QCOMPARE(timers[0].settimeFlags, kTimerAbsolute);
        // `now()` drops the fraction of a second: at 100.7 s the moment is 102 and about 1300 ms
        // are left, not 2000. The remainder is therefore measured anew.
        const qint64 leftMs = (moment * 1000 - QDateTime::currentMSecsSinceEpoch());
        QVERIFY2(qAbs(timers[0].valueMs - leftMs) < 1000,
                 qPrintable(
                     QStringLiteral("%1 ms left, %2 expected").arg(timers[0].valueMs).arg(leftMs)));

        // The duplicate shares the helper's open timer, so polling and reading it here shows the
        // state of that very timer, not of a copy.
        const UniqueFd pidfd(static_cast<int>(syscall(SYS_pidfd_open, helper.pid(), 0)));
        const UniqueFd timerfd(
            pidfd.valid() ? static_cast<int>(syscall(SYS_pidfd_getfd, pidfd.get(), timers[0].fd, 0))
                          : -1);
        if (!timerfd.valid())
            QSKIP(qPrintable(QStringLiteral("cannot reach the helper's timer: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        pollfd ready{timerfd.get(), POLLIN, 0};
        QCOMPARE(poll(&ready, 1, 10000), 1);
        quint64 expirations = 0;
        QCOMPARE(read(timerfd.get(), &expirations, sizeof expirations),
                 ssize_t(sizeof expirations));
        // The read gives the number of expirations since the last one; a single one fits a timer
        // that has just fired once.
        QCOMPARE(expirations, quint64(1));
        QVERIFY(QDateTime::currentSecsSinceEpoch() >= moment);
    }

    // A new set replaces the old one; clear leaves none; a closed input ends it.
    void setReplacesClearEmptiesEofEnds() {
        Helper helper;
        QVERIFY(helper.started());
        const qint64 base = now();
        const QString answer = helper.ask(setLine({base + 3600, base + 7200, base + 86400}));
        SKIP_WITHOUT_ALARM_TIMERS(answer);
        QCOMPARE(answer, QStringLiteral("ok 3"));
        QCOMPARE(timerFdsOf(helper.pid()).size(), std::size_t(3));
        QCOMPARE(helper.ask(setLine({base + 600})), QStringLiteral("ok 1"));
        const std::vector<TimerFd> timers = timerFdsOf(helper.pid());
        QCOMPARE(timers.size(), std::size_t(1));
        // Two seconds of slack cover the fraction dropped from `base` and the time spent on the
        // earlier requests.
        QVERIFY(qAbs(timers[0].valueMs - 600 * 1000) < 2000);
        QCOMPARE(helper.ask("clear"), QStringLiteral("ok 0"));
        QCOMPARE(timerFdsOf(helper.pid()).size(), std::size_t(0));
        QCOMPARE(helper.ask("set"), QStringLiteral("ok 0"));
        helper.process().closeWriteChannel();
        QVERIFY(helper.process().waitForFinished(10000));
        QCOMPARE(helper.process().exitCode(), 0);
    }

    // Every refused line leaves the armed timer as it was.
    void refusedLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("answer");
        const qint64 base = now();
        QList<qint64> many;
        // 65 moments, a minute apart and all within 65 minutes, so only their number can be the
        // reason for the refusal; the first 64 form the accepted row.
        for (int i = 1; i <= 65; ++i)
            many << base + i * 60;
        QList<qint64> most = many.mid(0, 64);
        QTest::newRow("garbage") << QByteArray("hello world") << "error bad-line";
        QTest::newRow("empty line") << QByteArray() << "error bad-line";
        QTest::newRow("a command to run") << QByteArray("set 1; reboot") << "error bad-line";
        QTest::newRow("clear with more") << QByteArray("clear now") << "error bad-line";
        QTest::newRow("two spaces") << "set  " + QByteArray::number(base + 60) << "error bad-line";
        QTest::newRow("trailing space") << "set " + QByteArray::number(base + 60) + " "
                                        << "error bad-line";
        QTest::newRow("carriage return") << "set " + QByteArray::number(base + 60) + "\r"
                                         << "error bad-line";
        QTest::newRow("negative") << QByteArray("set -5") << "error bad-line";
        QTest::newRow("plus sign") << "set +" + QByteArray::number(base + 60) << "error bad-line";
        QTest::newRow("fraction") << "set " + QByteArray::number(base + 60) + ".5"
                                  << "error bad-line";
        QTest::newRow("too many") << setLine(many) << "error too-many";
        // The first moment is acceptable by itself: one bad moment refuses the whole line.
        QTest::newRow("past") << setLine({base + 600, base - 3600}) << "error out-of-range";
        // The extra hour keeps the moment beyond the limit however long the rows before it take.
        QTest::newRow("more than 8 days ahead")
            << setLine({base + 8 * 86400 + 3600}) << "error out-of-range";
        // Digits too many for a 64-bit number still count as a number out of range, not as a
        // malformed line.
        QTest::newRow("huge") << QByteArray("set 99999999999999999999999") << "error out-of-range";
        QTest::newRow("too long") << "set " + QByteArray(5000, '1') << "error too-long";
        QTest::newRow("the most that is accepted") << setLine(most) << "ok 64";
    }
    void refusedLines() {
        QFETCH(QByteArray, line);
        QFETCH(QString, answer);
        Helper helper;
        QVERIFY(helper.started());
        const QString first = helper.ask(setLine({now() + 3600}));
        SKIP_WITHOUT_ALARM_TIMERS(first);
        QCOMPARE(first, QStringLiteral("ok 1"));
        QCOMPARE(helper.ask(line), answer);
        // `ok 64` gives 64 timers; an error gives 1, the timer armed before the line was sent.
        const std::size_t expected = answer.startsWith("ok ") ? answer.mid(3).toUInt() : 1;
        QCOMPARE(timerFdsOf(helper.pid()).size(), expected);
        // A second answer to the previous line would also show up here, since `ask` returns a
        // buffered line first.
        QCOMPARE(helper.ask("clear"), QStringLiteral("ok 0")); // still answering
    }

    // Without the capability the kernel refuses the timer, and the helper says so.
    void withoutCapabilityNoPermission_data() {
        QTest::addColumn<QStringList>("prefix");
        // A program that root executes regains capabilities from the inheritable and bounding
        // sets, so the capability has to leave both.
        QTest::newRow("capability dropped")
            << QStringList{"setpriv", "--inh-caps=-all", "--bounding-set=-wake_alarm"};
        QTest::newRow("an ordinary user")
            << QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    }
    void withoutCapabilityNoPermission() {
        QFETCH(QStringList, prefix);
        if (geteuid() != 0)
            QSKIP("setpriv needs root to change users and capabilities");
        Helper helper(prefix);
        QVERIFY(helper.started());
        QCOMPARE(helper.ask(setLine({now() + 3600})), QStringLiteral("error no-permission"));
        QCOMPARE(timerFdsOf(helper.pid()).size(), std::size_t(0));
        // Told before any alarm is set, too.
        QCOMPARE(helper.ask("set"), QStringLiteral("error no-permission"));
        QCOMPARE(helper.ask("clear"), QStringLiteral("ok 0"));
    }
};

// Supplies a main with an event loop application but no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestWakeHelper)
#include "test_wake_helper.moc"
