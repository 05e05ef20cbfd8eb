#include "platform/autostart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {

QByteArray contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    std::string configHome_;

  private slots:
    // Each test and data row gets a settings base of its own.
    void init() {
        const QString name = QString(QTest::currentTestFunction()) + '-' + QTest::currentDataTag();
        configHome_ = temp_.filePath(name).toStdString();
    }

    void enableAndDisable_data() {
        QTest::addColumn<QString>("exec"); // the running executable's path
        QTest::newRow("plain path") << "/usr/bin/reveillo";
        QTest::newRow("blanks") << "/home/u/My Programs/reveillo";
        QTest::newRow("shell characters") << "/opt/$HOME `x` \"q\"/back\\slash/100%/reveillo";
    }
    // The entry is written where the session looks, with a folder made for it;
    // the desktop's own validator accepts it however odd the path; the state
    // read back is the file's.
    void enableAndDisable() {
        QFETCH(QString, exec);
        const std::string path = autostartFilePath(configHome_);
        QCOMPARE(QString::fromStdString(path),
                 QString::fromStdString(configHome_) +
                     "/autostart/io.github.reveillo.Reveillo.desktop");
        QVERIFY(!autostartEnabled(configHome_));

        setAutostart(configHome_, true, exec.toStdString());
        QVERIFY(QFile::exists(QString::fromStdString(path)));
        QVERIFY(autostartEnabled(configHome_));
        QProcess validator;
        validator.start("desktop-file-validate", {QString::fromStdString(path)});
        QVERIFY(validator.waitForFinished());
        QVERIFY2(validator.exitCode() == 0 && validator.readAll().isEmpty(),
                 contents(path).constData());

        setAutostart(configHome_, true, exec.toStdString()); // again: still one entry
        QVERIFY(autostartEnabled(configHome_));
        setAutostart(configHome_, false, exec.toStdString());
        QVERIFY(!QFile::exists(QString::fromStdString(path)));
        QVERIFY(!autostartEnabled(configHome_));
        setAutostart(configHome_, false, exec.toStdString()); // nothing to remove
    }

    // What the user or another tool does to the file is what the program shows.
    void stateComesFromTheFile() {
        setAutostart(configHome_, true, "/usr/bin/reveillo");
        const QString path = QString::fromStdString(autostartFilePath(configHome_));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
        file.close();
        QVERIFY(!autostartEnabled(configHome_));

        setAutostart(configHome_, true, "/usr/bin/reveillo");
        QVERIFY(autostartEnabled(configHome_));
        QVERIFY(QFile::remove(path));
        QVERIFY(!autostartEnabled(configHome_));
    }

    void failureNamesTheFile() {
        QFile blocker(QString::fromStdString(configHome_));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        try {
            setAutostart(configHome_, true, "/usr/bin/reveillo");
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QByteArray(error.what()).contains(QByteArray::fromStdString(configHome_)),
                     error.what());
        }
        QVERIFY(!autostartEnabled(configHome_));
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
