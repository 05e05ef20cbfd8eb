// The real program's command line and its choice of display, run as a user
// would run it.
#include "core/version.h"
#include "startup/display_check.h"
#include "support/reveillo_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;

    struct Run {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };
    // Runs reveillo to its end; `extra` is added to an environment without display.
    Run run(const QStringList& args, const QStringList& extra = {}) {
        QProcess process;
        QProcessEnvironment env = reveilloEnvironment(temp_.path());
        for (const QString& setting : extra) {
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        process.setProcessEnvironment(env);
        process.start(reveilloPath(), args);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

  private slots:
    void initTestCase() { QVERIFY(makeUserFolders(temp_.path())); }

    // None of these needs a display: they run with neither DISPLAY nor a Qt platform set.
    void options_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");   // the start of standard output
        QTest::addColumn<QString>("error"); // all of standard error
        const QString version = "Reveillo " + QString::fromUtf8(kVersion.data()) + "\n";
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "";
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: reveillo"
                                << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: reveillo"
                            << "";
        QTest::newRow("--version after a Qt option")
            << QStringList{"-style", "fusion", "--version"} << 0 << version << "";
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << 2 << ""
            << "reveillo: unknown option '--frobnicate' (see reveillo --help)\n";
        QTest::newRow("unknown option before --help")
            << QStringList{"-x", "--help"} << 2 << ""
            << "reveillo: unknown option '-x' (see reveillo --help)\n";
        QTest::newRow("stray argument")
            << QStringList{"wake.mp3"} << 2 << ""
            << "reveillo: unexpected argument 'wake.mp3' (see reveillo --help)\n";
        QTest::newRow("Qt option without its value")
            << QStringList{"-platform"} << 2 << ""
            << "reveillo: option '-platform' needs a value (see reveillo --help)\n";
    }
    void options() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, error);
        const Run result = run(args);
        QCOMPARE(QString::fromUtf8(result.err), error);
        QCOMPARE(result.status, status);
        QVERIFY2(result.out.startsWith(out.toUtf8()), result.out.constData());
        if (out.isEmpty()) {
            QCOMPARE(result.out, QByteArray());
        }
    }

    void noDisplay() {
        const Run result = run({});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QByteArray::fromStdString(std::string(kNoDisplayText) + "\n"));
    }

    // With DISPLAY set, a Wayland session's variables do not lead Qt away from
    // X: the program asks xcb for the display (here one that does not exist).
    void displaySetMeansX11() {
        const Run result =
            run({}, {"DISPLAY=:4093", "WAYLAND_DISPLAY=wayland-7", "XDG_SESSION_TYPE=wayland"});
        QVERIFY(result.status != 0);
        QVERIFY2(result.err.contains("could not connect to display :4093"), result.err.constData());
    }

    // A platform the user chose is kept, with or without DISPLAY.
    void userPlatformIsKept_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::newRow("QT_QPA_PLATFORM") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"};
        QTest::newRow("-platform option") << QStringList{"-platform", "bogus"} << QStringList{};
        QTest::newRow("QT_QPA_PLATFORM over DISPLAY")
            << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus", "DISPLAY=:4093"};
    }
    void userPlatformIsKept() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        const Run result = run(args, env);
        QVERIFY(result.status != 0);
        QVERIFY2(result.err.contains("Could not find the Qt platform plugin \"bogus\""),
                 result.err.constData());
        QVERIFY(!result.err.contains(QByteArray::fromStdString(std::string(kNoDisplayText))));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
