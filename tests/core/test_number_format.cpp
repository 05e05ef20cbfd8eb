/*
 * Checks the texts for small numbers and for lengths of time. twoDigits pads to two places, and
 * minutesSecondsText gives minutes and seconds without hours.
 */
#include "core/number_format.h"

#include <QTest>

class TestNumberFormat : public QObject {
    Q_OBJECT
  private slots:
    void twoDigits_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("9") << 9 << "09";
        QTest::newRow("10") << 10 << "10";
        // Two digits are the least, not the most: longer numbers aren't cut.
        QTest::newRow("100") << 100 << "100";
        QTest::newRow("65535") << 65535 << "65535";
    }
    void twoDigits() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(::twoDigits(static_cast<std::uint16_t>(n))), text);
    }

    void minutesSeconds_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << qint64(0) << "00:00";
        QTest::newRow("59 s") << qint64(59) << "00:59";
        QTest::newRow("10 min") << qint64(600) << "10:00";
        // 3725 seconds are 62 minutes and 5 seconds; the minutes run on past 59.
        QTest::newRow("62:05, not wrapped") << qint64(62 * 60 + 5) << "62:05";
        // Minutes are kept to 16 bits: 65536 wraps to 0 and the one second left gives "00:01".
        QTest::newRow("minutes to 16 bits") << qint64(65536 * 60 + 1) << "00:01";
    }
    void minutesSeconds() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(minutesSecondsText(seconds)), text);
    }
};

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "test_number_format.moc"
