/*
 * Checks the scaling of a 16-bit volume into a channel's own range from a table of rows, without a
 * device, then runs the real mixer with stderr diverted to a temporary file.
 */
#include "core/unique_fd.h"
#include "platform/alsa_mixer.h"

#include <QFile>
#include <QTemporaryFile>
#include <QtTest>
#include <unistd.h>

class TestAlsaMixer : public QObject {
    Q_OBJECT

  private slots:
    void channelLevel_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<qint64>("level");
        QTest::newRow("silent") << 0 << qint64(0) << qint64(255) << qint64(0);
        QTest::newRow("full scale") << 65535 << qint64(0) << qint64(255) << qint64(255);
        QTest::newRow("bar at 35") << 35000 << qint64(0) << qint64(255) << qint64(136);
        // The share is taken of the whole span and added to the minimum: 65000 / 65535 of 10639 is
        // 10552.1, and -10239 + 10552 = 313.
        QTest::newRow("range below zero") << 65000 << qint64(-10239) << qint64(400) << qint64(313);
        QTest::newRow("silent below zero") << 0 << qint64(-10239) << qint64(400) << qint64(-10239);
        // The product needs more than 32 bits, and the exact result, 1073758207.75, shows that the
        // fraction is dropped, not rounded.
        QTest::newRow("wide range")
            << 32768 << qint64(0) << qint64(2147483647) << qint64(1073758207);
        QTest::newRow("wide range full")
            << 65535 << qint64(0) << qint64(2147483647) << qint64(2147483647);
    }
    void channelLevel() {
        QFETCH(int, value);
        QFETCH(qint64, min);
        QFETCH(qint64, max);
        QFETCH(qint64, level);
        // The :: reaches the free function, which this slot's own name hides.
        QCOMPARE(qint64(::channelLevel(static_cast<std::uint16_t>(value), static_cast<long>(min),
                                       static_cast<long>(max))),
                 level);
    }

    // With no sound card the call returns and writes nothing, not even ALSA's
    // own complaints on stderr. A machine with a card is left alone.
    void noCardDoesNothing() {
        if (QFile::exists("/proc/asound/cards")) {
            QFile cards("/proc/asound/cards");
            QVERIFY(cards.open(QIODevice::ReadOnly));
            // The file can exist without a card, so its text decides.
            if (!cards.readAll().contains("no soundcards")) {
                QSKIP("this machine has a sound card; its volume is not touched");
            }
        }
        QTemporaryFile captured;
        QVERIFY(captured.open());
        const UniqueFd savedStderr(dup(STDERR_FILENO));
        dup2(captured.handle(), STDERR_FILENO);
        AlsaMixer mixer;
        // Both 16-bit halves carry 35000; the unsigned operands keep the shift from overflowing
        // int.
        mixer.setVolume(35000u << 16 | 35000u);
        mixer.setVolume(0xFFFFFFFFu);
        mixer.unmute();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave stderr diverted.
        dup2(savedStderr.get(), STDERR_FILENO);
        QCOMPARE(QFile(captured.fileName()).size(), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestAlsaMixer)
#include "test_alsa_mixer.moc"
