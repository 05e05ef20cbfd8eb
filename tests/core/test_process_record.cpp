/*
 * Checks the two texts by which a process can be recognised again: the kernel's stat line, from
 * which the start time is read, and a record of id and start time that is written and read back.
 * The start time matters because an id alone can be given to a new process later. Both readers
 * must answer with nothing, not with a guess, when the text has another form.
 */
#include "core/process_record.h"

#include <QtTest>

class TestProcessRecord : public QObject {
    Q_OBJECT
  private slots:
    void readsTheStartTime_data() {
        QTest::addColumn<QByteArray>("stat");
        QTest::addColumn<qint64>("startTime"); // -1: not a stat line
        // The start time is the 20th value here, counted from the state letter S; with the id and
        // the name in front it is field 22 of the line.
        const QByteArray tail = " S 1 4242 4242 0 -1 4194560 95 0 0 0 1 2 0 0 20 0 1 0 "
                                "8815326 7159808 281 18446744073709551615 1 1 0 0 0 0 0 0 "
                                "0 0 0 0 17 1 0 0 0 0 0\n";
        QTest::newRow("plain name") << "4242 (standin_player)" + tail << qint64(8815326);
        QTest::newRow("name with blanks and parentheses")
            << "4242 (a) b (c))" + tail << qint64(8815326);
        // The name itself contains ")" and numbers. Counting from the first ")" would give 19 as
        // the start time; only counting from the last one gives 8815326.
        QTest::newRow("name that looks like fields")
            << "4242 (x) S 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21)" + tail
            << qint64(8815326);
        // This value does not fit a qint64 column, so the row carries -2 and the test puts in the
        // largest 64-bit number itself.
        QTest::newRow("largest start time")
            << QByteArray("7 (p) S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 18446744073709551615 0\n")
            << qint64(-2);
        QTest::newRow("cut off before the start time")
            << QByteArray("4242 (p) S 1 4242 4242 0 -1 4194560 95 0 0 0 1 2 0 0 20 0 1 0")
            << qint64(-1);
        QTest::newRow("start time not a number")
            << QByteArray("7 (p) S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 12x 0\n") << qint64(-1);
        // A conversion that accepts a minus sign for unsigned numbers would wrap -12 round to a
        // huge start time.
        QTest::newRow("negative start time")
            << QByteArray("7 (p) S 1 7 7 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 -12 0\n") << qint64(-1);
        QTest::newRow("no name") << "4242 p" + tail << qint64(-1);
        QTest::newRow("nothing after the name") << QByteArray("4242 (p)") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }
    void readsTheStartTime() {
        QFETCH(QByteArray, stat);
        QFETCH(qint64, startTime);
        const std::optional<std::uint64_t> read = processStartTime(stat.toStdString());
        if (startTime == -1)
            QCOMPARE(read, std::nullopt);
        else if (startTime == -2)
            QCOMPARE(read, std::optional<std::uint64_t>(std::numeric_limits<std::uint64_t>::max()));
        else
            QCOMPARE(read, std::optional<std::uint64_t>(startTime));
    }

    // This process's own line as the kernel writes it.
    void readsThisProcess() {
        QFile file("/proc/self/stat");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The value differs from run to run, so the test can ask only that one was found.
        QVERIFY(processStartTime(file.readAll().toStdString()).has_value());
    }

    void recordsReadBackAsWritten() {
        const ProcessRecord record{4194304, 18446744073709551615u};
        QCOMPARE(processRecordText(record), std::string("4194304 18446744073709551615\n"));
        QCOMPARE(parseProcessRecord(processRecordText(record)), std::optional(record));
    }

    void rejectsOtherText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no line end") << QByteArray("4242 8815326");
        QTest::newRow("one number") << QByteArray("4242\n");
        QTest::newRow("two blanks") << QByteArray("4242  8815326\n");
        QTest::newRow("more after the line") << QByteArray("4242 8815326\n7");
        // Negating 0 leaves 0, and kill(0) would signal the caller's own process group.
        QTest::newRow("id 0") << QByteArray("0 8815326\n");
        QTest::newRow("id 1: kill(-1) would signal every process") << QByteArray("1 5\n");
        QTest::newRow("negative id") << QByteArray("-4242 8815326\n");
        // This is 2^32 + 4242: cut to 32 bits it would become 4242 and name an unrelated process.
        QTest::newRow("id beyond 32 bits") << QByteArray("4294971538 8815326\n");
        QTest::newRow("plus sign") << QByteArray("+4242 8815326\n");
        QTest::newRow("negative start time") << QByteArray("4242 -1\n");
        QTest::newRow("empty") << QByteArray();
    }
    void rejectsOtherText() {
        QFETCH(QByteArray, text);
        QCOMPARE(parseProcessRecord(text.toStdString()), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestProcessRecord)
#include "test_process_record.moc"
