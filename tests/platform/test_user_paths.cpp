/*
 * Checks where the program looks for its settings, music folder, release notes and instance
 * folder, using real files in a temporary folder. Most of the functions get their base folders as
 * arguments, so a test can point them at folders of its own; instanceFolder also depends on HOME
 * and XDG_CACHE_HOME, which its test replaces and puts back. Several tests build up the disk state
 * step by step and ask again after each step, so the order of their lines matters. Results are
 * compared as exact text, including where slashes stand.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// Creates the file or empties an existing one, then writes the bytes. The parent folder must
// already exist.
void touch(const QString& path, const QByteArray& bytes = {}) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string str(const QString& text) {
    return text.toStdString();
}

// The permission bits including set-id and sticky, or 0 when the path cannot be read. A folder
// that was not made therefore never passes for one with mode 0700.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// The temporary folder is shared by all tests of the class, so each works under names of its own,
// such as "fresh", "prefix" or "notes". Reusing a name could leave a file that changes another
// test's answer.
class TestUserPaths : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    // Only builds the path; nothing is created.
    QString dir(const QString& name) const { return temp_.filePath(name); }

  private slots:
    void executablePath() {
        QCOMPARE(QString::fromStdString(::executablePath()),
                 QCoreApplication::applicationFilePath());
    }

    void configHome_data() {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << "/xdg/config"
                                  << "/xdg/config";
        QTest::newRow("trailing slash") << "/xdg/config/"
                                        << "/xdg/config";
        QTest::newRow("empty") << ""
                               << "/home/u/.config";
        QTest::newRow("relative is ignored") << "config"
                                             << "/home/u/.config";
    }
    // The folders named here need not exist: the answer comes from the two strings alone.
    void configHome() {
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(::configHome(str(xdg), "/home/u")), expected);
    }

    // A REVEILLO.INI beside the program makes a portable copy; without one the
    // file belongs in the user's settings folder, whether that exists or not.
    void settingsFilePath() {
        // The program folder is passed with its trailing slash and the config folder without one,
        // as the expected paths show.
        const QString program = dir("program/");
        const QString config = dir("config");
        QVERIFY(QDir().mkpath(program));
        QCOMPARE(QString::fromStdString(::settingsFilePath(str(program), str(config))),
                 config + "/reveillo/REVEILLO.INI");
        QVERIFY(QDir().mkpath(program + "reveillo.ini")); // another case: a different name
        QCOMPARE(QString::fromStdString(::settingsFilePath(str(program), str(config))),
                 config + "/reveillo/REVEILLO.INI");
        // Comes last because the file stays: from here on the portable copy wins over the settings
        // folder.
        touch(program + "REVEILLO.INI");
        QCOMPARE(QString::fromStdString(::settingsFilePath(str(program), str(config))),
                 program + "REVEILLO.INI");
    }

    // The folder is made on the first save with its missing parents, private
    // to the user whatever the umask allows; an existing folder keeps its mode.
    void createSettingsFolder() {
        const std::string file = str(dir("fresh/.config/reveillo/REVEILLO.INI"));
        // With a umask of 0 the system removes no permission bits, so 0700 can only come from the
        // function itself. The umask belongs to the whole process and is put back before the first
        // check, which may return early.
        const mode_t oldMask = ::umask(0);
        const bool created = ::createSettingsFolder(file);
        ::umask(oldMask);
        QVERIFY(created);
        QCOMPARE(modeOf(str(dir("fresh/.config/reveillo"))), mode_t(0700));
        // The missing parent is made private too, not only the last folder.
        QCOMPARE(modeOf(str(dir("fresh/.config"))), mode_t(0700));

        QVERIFY(QDir().mkpath(dir("shared/reveillo")));
        // Mode 0750: all rights for the owner, read and enter for the group. It differs from the
        // 0700 of a new folder, so a changed mode would show.
        QVERIFY(QFile::setPermissions(dir("shared/reveillo"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup));
        QVERIFY(::createSettingsFolder(str(dir("shared/reveillo/REVEILLO.INI"))));
        QCOMPARE(modeOf(str(dir("shared/reveillo"))), mode_t(0750));
    }

    // A regular file stands where a parent folder is needed, so no folder can be made and the
    // function must return false.
    void createSettingsFolderUnderAFile() {
        touch(dir("plain"));
        QVERIFY(!::createSettingsFolder(str(dir("plain/reveillo/REVEILLO.INI"))));
    }

    // An empty expected value means the home folder itself, the answer whenever no existing music
    // folder is recorded. The Musik folder exists in each row, so the row with only XDG_VIDEOS_DIR
    // shows that the key is checked as well.
    void musicDirectory_data() {
        QTest::addColumn<QByteArray>("userDirs"); // "-": no user-dirs.dirs
        QTest::addColumn<QString>("expected");    // relative to the home folder
        QTest::newRow("recorded and there")
            << QByteArray("XDG_MUSIC_DIR=\"$HOME/Musik\"\n") << "/Musik";
        QTest::newRow("recorded but missing") << QByteArray("XDG_MUSIC_DIR=\"$HOME/Gone\"\n") << "";
        QTest::newRow("recorded as a file") << QByteArray("XDG_MUSIC_DIR=\"$HOME/file\"\n") << "";
        QTest::newRow("not recorded") << QByteArray("XDG_VIDEOS_DIR=\"$HOME/Musik\"\n") << "";
        QTest::newRow("no user-dirs.dirs") << QByteArray("-") << "";
    }
    void musicDirectory() {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        // A folder for this row alone; in the shared one, user-dirs.dirs from an earlier row would
        // still be there for the row that needs it absent.
        QTemporaryDir base;
        const QString home = base.filePath("home");
        const QString config = base.filePath("config");
        QVERIFY(QDir().mkpath(home + "/Musik"));
        QVERIFY(QDir().mkpath(config));
        touch(home + "/file");
        if (userDirs != "-") {
            touch(config + "/user-dirs.dirs", userDirs);
        }
        // $HOME in the recorded path must become the home folder passed in, not the one in the
        // environment, since only the former holds Musik.
        QCOMPARE(QString::fromStdString(::musicDirectory(str(config), str(home))), home + expected);
    }

    // Beside the program (a build or a portable copy) first, then where an
    // installation puts the file; with neither, the place beside the program.
    void releaseNotesPath() {
        const QString bin = dir("prefix/bin/");
        const QString share = dir("prefix/share/reveillo/");
        QVERIFY(QDir().mkpath(bin));
        // Neither file exists yet, so this is the fallback. The share folder is then filled before
        // the program's own, to show each place being chosen in turn.
        QCOMPARE(QString::fromStdString(::releaseNotesPath(str(bin))), bin + "README.RTF");
        QVERIFY(QDir().mkpath(share));
        touch(share + "README.RTF");
        // The installed place is found from the program's folder, prefix/bin/ leading to
        // prefix/share/reveillo/, and the path must come back without a ".." in it.
        QCOMPARE(QString::fromStdString(::releaseNotesPath(str(bin))), share + "README.RTF");
        touch(bin + "README.RTF");
        QCOMPARE(QString::fromStdString(::releaseNotesPath(str(bin))), bin + "README.RTF");
    }

    // A language's notes beside the English ones when they are there; the
    // English notes otherwise, and for a "language" that is no code of letters.
    void localizedReleaseNotesPath_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German, there") << "de"
                                       << "README.de.RTF";
        QTest::newRow("French, not there") << "fr"
                                           << "README.RTF";
        QTest::newRow("English") << ""
                                 << "README.RTF";
        QTest::newRow("not a language") << "../de"
                                        << "README.RTF";
    }
    // The function gets the path of the English notes and looks for the translation in the same
    // folder; when it finds none, that path comes back unchanged.
    void localizedReleaseNotesPath() {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        const QString share = dir("notes/share/reveillo/");
        QVERIFY(QDir().mkpath(share));
        touch(share + "README.RTF");
        touch(share + "README.de.RTF");
        touch(dir("notes/share/") + "README.de.RTF");
        QCOMPARE(QString::fromStdString(
                     ::localizedReleaseNotesPath(str(share + "README.RTF"), str(language))),
                 share + expected);
    }

    // The runtime folder when the session gives one; otherwise the private
    // cache folder under the home folder.
    void instanceFolder() {
        QVERIFY(QDir().mkpath(dir("runtime")));
        // An existing runtime folder is returned as it is, with no subfolder added.
        QCOMPARE(QString::fromStdString(::instanceFolder(str(dir("runtime")))), dir("runtime"));

        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("HOME", QFile::encodeName(dir("home")));
        // With this unset, the cache folder is the .cache under HOME, which now points into the
        // temporary folder, so the user's real cache is not touched.
        qunsetenv("XDG_CACHE_HOME");
        const std::string relative = ::instanceFolder("runtime");
        // An absolute path is not enough: the folder must exist, or the cache folder is used as
        // for a relative one.
        const std::string missing = ::instanceFolder(str(dir("no such folder")));
        qputenv("HOME", oldHome);
        // A null value means the variable was not set, so it is removed again and not set to an
        // empty text. Both variables are put back before the comparisons, which may return early.
        oldCache.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", oldCache);

        QCOMPARE(QString::fromStdString(relative), dir("home/.cache/reveillo"));
        QCOMPARE(QString::fromStdString(missing), dir("home/.cache/reveillo"));
        // The home folder was never made here, so the call itself created the cache folder with
        // its parents.
        QCOMPARE(modeOf(relative), mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(TestUserPaths)
#include "test_user_paths.moc"
