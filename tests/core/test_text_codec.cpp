/*
 * Runs decodeId3v1Text over a table of byte strings and compares the code points it returns with
 * the expected text. Each row carries raw bytes and a QString; the test converts the QString to
 * UTF-32, so characters outside the 16-bit range compare as one unit. Valid UTF-8 rows stand
 * beside near misses, which have to fall back to Latin-1 as a whole.
 */
#include "core/text_codec.h"

#include <QtTest>

// How QCOMPARE shows code points that differ.
namespace QTest {
// QtTest frees the returned text with delete[], hence qstrdup. Values are not padded: é shows as
// U+E9.
template <> char* toString(const std::u32string& text) {
    QByteArray shown;
    for (const char32_t c : text)
        shown += "U+" + QByteArray::number(static_cast<uint>(c), 16).toUpper() + ' ';
    return qstrdup(shown.trimmed().constData());
}
} // namespace QTest

class TestTextCodec : public QObject {
    Q_OBJECT

  private slots:
    // An ID3v1 field is UTF-8 when all of it is valid UTF-8, and Latin-1 otherwise, every
    // byte its own code point.
    void decodesId3v1Text_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Plain text ~") << QString("Plain text ~");
        QTest::newRow("Latin-1") << QByteArray("Caf\xE9 M\xFCller")
                                 << QString::fromUtf8("Café Müller");
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9 M\xC3\xBCller")
                               << QString::fromUtf8("Café Müller");
        QTest::newRow("UTF-8 outside Latin-1")
            << QByteArray("\xE2\x82\xAC \xC5\x81 \xF0\x9F\x8E\xB5") << QString::fromUtf8("€ Ł 🎵");
        // C3 A9 alone would read as é, but the final E9 opens a sequence that never completes, so
        // even the good pair becomes Ã and ©.
        QTest::newRow("UTF-8, then a Latin-1 byte: all Latin-1")
            << QByteArray("\xC3\xA9t\xE9") << QString::fromUtf8("Ã©té");
        QTest::newRow("sequence cut at the end")
            << QByteArray("Caf\xC3") << QString::fromUtf8("CafÃ");
        // C0 AF would be a two-byte spelling of U+002F, the slash.
        QTest::newRow("overlong form is not UTF-8")
            << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
        QTest::newRow("encoded surrogate is not UTF-8")
            << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0\u0080");
        // 0x92 stays U+0092 instead of becoming the curly apostrophe of Windows-1252.
        QTest::newRow("C1 and C0 controls kept")
            << QByteArray("Don\x92t\x01\x1A") << QString::fromUtf8("Don\u0092t\u0001\u001A");
    }
    void decodesId3v1Text() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::u32string expected = text.toStdU32String();
        QCOMPARE(decodeId3v1Text(std::string_view(bytes.constData(), bytes.size())), expected);
    }
};

QTEST_APPLESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
