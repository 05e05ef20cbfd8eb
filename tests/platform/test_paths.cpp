/*
 * Checks the path functions against real files in a temporary directory. initTestCase makes that
 * directory the working directory and fills it once, and the data rows then try paths in it both
 * relative and absolute. cleanupTestCase has to move back out before temp_ is destroyed and its
 * folder removed. The cache directory test works under a base of its own, and it changes
 * environment variables and the umask for the whole process, so it puts them back before it checks
 * anything.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

class TestPaths : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    QString previousDir_;

    // A failed QVERIFY here returns from this helper only: the failure is recorded, but the caller
    // goes on to its next line.
    static void Touch(const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A null value means the variable was not set before, so it is removed again; putting an empty
    // value instead would leave it defined for later tests.
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    // Canonical, because the temporary path may itself lead through a link, while the system
    // reports the working directory with links resolved. Expected results built on the unresolved
    // path could then differ.
    std::string Dir() const { return QDir(temp_.path()).canonicalPath().toStdString(); }

  private slots:
    // The working directory holds "Song name.mp3", "sub/x.mp3", a link
    // "linkdir" to "sub" and a file named "$(touch x);".
    void initTestCase() {
        QVERIFY(temp_.isValid());
        previousDir_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir(temp_.path()).canonicalPath()));
        Touch("Song name.mp3");
        QVERIFY(QDir().mkdir("sub"));
        Touch("sub/x.mp3");
        Touch("$(touch x);");
        // The link's target is relative to the folder that holds the link, so "linkdir/x.mp3"
        // reaches the same file as "sub/x.mp3".
        QVERIFY(QFile::link("sub", "linkdir"));
    }
    void cleanupTestCase() { QDir::setCurrent(previousDir_); }

    void shortPathForm_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file with blanks") << "Song name.mp3" << true;
        QTest::newRow("shell characters") << "$(touch x);" << true;
        QTest::newRow("directory") << "sub" << true;
        QTest::newRow("through a link") << "linkdir/x.mp3" << true;
        QTest::newRow("missing file") << "missing.mp3" << false;
        QTest::newRow("missing directory") << "nodir/x.mp3" << false;
        QTest::newRow("empty") << "" << false;
    }
    // An existing path is its own short form, relative or not; others have none.
    void shortPathForm() {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        const std::string relative = path.toStdString();
        // The leading :: reaches the function under test; the bare name would find this slot.
        QCOMPARE(::shortPathForm(relative), exists ? std::optional(relative) : std::nullopt);
        // The empty row has no absolute counterpart: Dir() + "/" is the directory itself, which
        // exists, so the row's false would not fit it.
        if (!path.isEmpty()) {
            const std::string absolute = Dir() + "/" + relative;
            QCOMPARE(::shortPathForm(absolute), exists ? std::optional(absolute) : std::nullopt);
        }
    }

    void longPathForm_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // relative to the working directory
        QTest::newRow("file with blanks") << "Song name.mp3"
                                          << "/Song name.mp3";
        QTest::newRow("in a subdirectory") << "./sub/x.mp3"
                                           << "/sub/x.mp3";
        QTest::newRow("dot-dot folded") << "sub/../Song name.mp3"
                                        << "/Song name.mp3";
        // Resolving the link would give "/sub/x.mp3"; the name the user wrote has to stay.
        QTest::newRow("link kept as written") << "linkdir/x.mp3"
                                              << "/linkdir/x.mp3";
        QTest::newRow("directory entry") << "sub"
                                         << "/sub";
        // A missing last part is cut off and the slash before it stays, so "missing.mp3" gives the
        // working directory with "/" at its end.
        QTest::newRow("missing file") << "missing.mp3"
                                      << "/";
        QTest::newRow("missing in subdirectory") << "sub/missing.mp3"
                                                 << "/sub/";
        // The directory part is kept even when that directory does not exist either.
        QTest::newRow("missing directory") << "nodir/x.mp3"
                                           << "/nodir/";
        QTest::newRow("case differs") << "song name.mp3"
                                      << "/";
    }
    void longPathForm() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const std::string relative = path.toStdString();
        QCOMPARE(::longPathForm(relative), Dir() + expected.toStdString());
        // The absolute spelling must end in the same result as the relative one, also where ".."
        // is folded or a name is dropped.
        QCOMPARE(::longPathForm(Dir() + "/" + relative), Dir() + expected.toStdString());
    }

    void longPathFormOfEmptyIsEmpty() { QCOMPARE(::longPathForm(""), std::string()); }

    void programDirectoryHoldsTheExecutable() {
        QCOMPARE(QString::fromStdString(programDirectory()),
                 QCoreApplication::applicationDirPath() + "/");
    }

    void userCacheDirectory_data() {
        QTest::addColumn<QString>("xdg"); // "-" leaves XDG_CACHE_HOME unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_CACHE_HOME") << "/xdg"
                                        << "/xdg/reveillo/";
        QTest::newRow("unset") << "-"
                               << "/home/.cache/reveillo/";
        QTest::newRow("relative ignored") << "xdg"
                                          << "/home/.cache/reveillo/";
    }
    // The directory is made, also with its missing parents, and made private
    // to the user whatever the umask allows.
    void userCacheDirectory() {
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        QTemporaryDir base;
        const QByteArray root = base.path().toUtf8();
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldXdg = qgetenv("XDG_CACHE_HOME");
        // Neither "home" nor "xdg" exists under the new base, so the function has to make the
        // parents too.
        qputenv("HOME", root + "/home");
        if (xdg == "-") {
            qunsetenv("XDG_CACHE_HOME");
        } else {
            // An absolute value is moved below the temporary root, "/xdg" becoming root + "/xdg";
            // the relative "xdg" is passed as it is, to be ignored in favour of HOME.
            qputenv("XDG_CACHE_HOME", xdg.startsWith('/') ? root + xdg.toUtf8() : xdg.toUtf8());
        }
        // With a umask of 0 no permission bit is masked out, so the 0700 checked below can only
        // come from the function itself.
        const mode_t oldMask = umask(0);
        const std::string dir = ::userCacheDirectory();
        umask(oldMask);
        // Restored ahead of the checks, since a failing QCOMPARE returns at once and would leave
        // the changed values to later tests.
        Restore("HOME", oldHome);
        Restore("XDG_CACHE_HOME", oldXdg);

        QCOMPARE(QString::fromStdString(dir), QString::fromUtf8(root) + expected);
        struct stat info {};
        QCOMPARE(stat(dir.c_str(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "test_paths.moc"
