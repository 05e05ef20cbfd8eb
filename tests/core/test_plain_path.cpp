// Which paths Open may keep as their own long form without a lookup.
#include "core/plain_path.h"

#include <QtTest>

class TestPlainPath : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs table() once for each row that table_data() adds, so a new case needs only a
    // new row.
    void table_data();
    void table();
};

void TestPlainPath::table_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("plain");
    QTest::newRow("absolute file") << QByteArray("/music/a b.mp3") << true;
    QTest::newRow("one component") << QByteArray("/a.mp3") << true;
    // A component is refused only when it is exactly "." or ".."; dots that are part of a longer
    // name do no harm.
    QTest::newRow("dots inside names") << QByteArray("/m/..a/b..mp3/.x") << true;
    // Nothing follows the last slash here, as in "/music/" below, so neither path ends in a name.
    QTest::newRow("root") << QByteArray("/") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("relative") << QByteArray("music/a.mp3") << false;
    QTest::newRow("dot") << QByteArray("/music/./a.mp3") << false;
    QTest::newRow("dot-dot") << QByteArray("/music/../a.mp3") << false;
    // The two slashes enclose an empty component, which a lookup would drop, so the path is not
    // its own long form.
    QTest::newRow("double slash") << QByteArray("/music//a.mp3") << false;
    QTest::newRow("trailing slash") << QByteArray("/music/") << false;
    QTest::newRow("trailing dot") << QByteArray("/music/.") << false;
}

void TestPlainPath::table() {
    QFETCH(QByteArray, path);
    QFETCH(bool, plain);
    QCOMPARE(isPlainAbsolutePath(path.toStdString()), plain);
}

QTEST_APPLESS_MAIN(TestPlainPath)
#include "test_plain_path.moc"
