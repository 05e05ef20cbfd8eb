/*
 * Checks the arithmetic of a stepped volume fade: which step a moment falls on, and what a packed
 * two-channel volume becomes at that step. Each data table feeds the test of the same name. The
 * step count comes from fadeSteps, so the timing rows pin that function too.
 */
#include "core/fade_ramp.h"

#include <QTest>

class TestFadeRamp : public QObject {
    Q_OBJECT
  private slots:
    void fadeStep_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("step");
        // Ten seconds make 20 steps of 500 ms. Partial steps are cut off, and times outside the
        // fade clamp to 0 or 20.
        QTest::newRow("start") << 10 << qint64(0) << 0;
        QTest::newRow("clock stepped back") << 10 << qint64(-5000) << 0;
        QTest::newRow("just before the first step") << 10 << qint64(499) << 0;
        QTest::newRow("first step of 20") << 10 << qint64(500) << 1;
        QTest::newRow("half way") << 10 << qint64(5000) << 10;
        QTest::newRow("last step before the end") << 10 << qint64(9999) << 19;
        QTest::newRow("end") << 10 << qint64(10000) << 20;
        QTest::newRow("long after") << 10 << qint64(3600000) << 20;
        QTest::newRow("short fades still take 20 steps") << 1 << qint64(50) << 1;
        QTest::newRow("long fades step once a second") << 120 << qint64(61000) << 61;
    }
    void fadeStep() {
        QFETCH(int, seconds);
        QFETCH(qint64, elapsedMs);
        QFETCH(int, step);
        // The leading :: reaches the free function, as the plain name here means this slot.
        QCOMPARE(::fadeStep(elapsedMs, seconds * 1000LL, fadeSteps(seconds)), step);
    }

    void fadeVolume_data() {
        QTest::addColumn<uint>("target");
        QTest::addColumn<int>("step");
        QTest::addColumn<uint>("volume");
        QTest::newRow("silence") << uint(35000u << 16 | 65000u) << 0 << 0u;
        QTest::newRow("full") << uint(35000u << 16 | 65000u) << 20 << uint(35000u << 16 | 65000u);
        QTest::newRow("channels apart")
            << uint(35000u << 16 | 65000u) << 10 << uint(17500u << 16 | 32500u);
        // 65535 * 19 / 20 is 62258.25, cut to 62258 in both halves.
        QTest::newRow("no carry between channels")
            << 0xFFFFFFFFu << 19 << uint(62258u << 16 | 62258u);
    }
    void fadeVolume() {
        QFETCH(uint, target);
        QFETCH(int, step);
        QFETCH(uint, volume);
        QCOMPARE(uint(::fadeVolume(target, step, 20)), volume);
    }
};

QTEST_APPLESS_MAIN(TestFadeRamp)
#include "test_fade_ramp.moc"
