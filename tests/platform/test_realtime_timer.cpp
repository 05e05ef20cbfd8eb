// The kernel timer on the wall clock, against the real kernel: readable once
// its instant has come, not before, and not after it was disarmed.

#include "platform/realtime_timer.h"

#include <QDateTime>
#include <QTest>
#include <poll.h>

namespace {

bool readable(int fd) {
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

// Waits in the kernel (no sleep of ours) until the descriptor is readable.
bool readableWithin(int fd, int ms) {
    pollfd watched{fd, POLLIN, 0};
    return poll(&watched, 1, ms) == 1 && (watched.revents & POLLIN) != 0;
}

std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

class TestRealtimeTimer : public QObject {
    Q_OBJECT
  private slots:
    void instantPassedIsReachedAtOnce_data() {
        QTest::addColumn<qint64>("epochMs");
        QTest::newRow("a second ago") << qint64(nowMs() - 1000);
        QTest::newRow("the epoch itself") << qint64(0);
        QTest::newRow("before the epoch") << qint64(-5000);
    }
    void instantPassedIsReachedAtOnce() {
        QFETCH(qint64, epochMs);
        RealtimeTimer timer;
        QVERIFY(timer.fd() >= 0);
        QVERIFY(timer.arm(epochMs));
        QVERIFY(readable(timer.fd()));
        QCOMPARE(timer.take(), WallClockAlarm::Wake::Reached);
        // Taken: nothing more until it is armed again.
        QVERIFY(!readable(timer.fd()));
        QCOMPARE(timer.take(), std::nullopt);
    }

    // An instant a little ahead: not readable yet, readable when it comes,
    // and the wall clock has reached it by then.
    void nearInstantIsReachedWhenItComes() {
        RealtimeTimer timer;
        const std::int64_t at = nowMs() + 150;
        QVERIFY(timer.arm(at));
        QVERIFY(!readable(timer.fd()));
        QCOMPARE(timer.take(), std::nullopt);
        QVERIFY(readableWithin(timer.fd(), 5000));
        QVERIFY(nowMs() >= at);
        QCOMPARE(timer.take(), WallClockAlarm::Wake::Reached);
    }

    void disarmedOrReplacedInstantWakesNothing() {
        RealtimeTimer timer;
        QVERIFY(timer.arm(nowMs() - 1000));
        timer.disarm();
        QVERIFY(!readable(timer.fd()));
        // A later arm replaces an earlier one that has already come.
        QVERIFY(timer.arm(nowMs() - 1000));
        QVERIFY(timer.arm(nowMs() + 3600 * 1000));
        QVERIFY(!readable(timer.fd()));
        QCOMPARE(timer.take(), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestRealtimeTimer)
#include "test_realtime_timer.moc"
