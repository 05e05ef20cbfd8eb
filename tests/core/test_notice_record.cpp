/*
 * Checks that noticeRecordText and parseNoticeRecord undo each other, and that the parser turns
 * down what the writer wouldn't produce. A record is one line of four fields with single blanks
 * between them and a line feed at the end.
 */
#include "core/notice_record.h"

#include <QTest>

class TestNoticeRecord : public QObject {
    Q_OBJECT

  private slots:
    void roundTrip() {
        const NoticeRecord record{{4242, 987654321}, ":1.42", 7};
        QCOMPARE(noticeRecordText(record), std::string("4242 987654321 :1.42 7\n"));
        QCOMPARE(parseNoticeRecord(noticeRecordText(record)), std::optional(record));
    }

    // Texts that are no record: torn, foreign or naming what a notice cannot be.
    void notARecord_data() {
        QTest::addColumn<QByteArray>("text");
        // All four fields are there, but without the line feed the last number could be cut short,
        // so the text is refused.
        QTest::newRow("torn before the line end") << QByteArray("4242 987654321 :1.42 7");
        QTest::newRow("no id") << QByteArray("4242 987654321 :1.42\n");
        QTest::newRow("no owner") << QByteArray(":1.42 7\n");
        QTest::newRow("a player's record") << QByteArray("4242 987654321\n");
        // The owner must be a unique bus name, which starts with a colon, as in ":1.42".
        QTest::newRow("a well-known name")
            << QByteArray("4242 987654321 org.freedesktop.Notifications 7\n");
        QTest::newRow("a bare colon") << QByteArray("4242 987654321 : 7\n");
        QTest::newRow("id 0") << QByteArray("4242 987654321 :1.42 0\n");
        // 4294967296 is 2^32, one more than an unsigned 32-bit id can hold; it must be refused and
        // not wrap to 0.
        QTest::newRow("id past 32 bits") << QByteArray("4242 987654321 :1.42 4294967296\n");
        QTest::newRow("a negative id") << QByteArray("4242 987654321 :1.42 -7\n");
        QTest::newRow("pid 1") << QByteArray("1 987654321 :1.42 7\n");
        QTest::newRow("two blanks") << QByteArray("4242 987654321  :1.42 7\n");
        QTest::newRow("empty") << QByteArray("\n");
    }
    void notARecord() {
        QFETCH(QByteArray, text);
        QVERIFY(!parseNoticeRecord(text.toStdString()));
    }
};

QTEST_GUILESS_MAIN(TestNoticeRecord)
#include "test_notice_record.moc"
