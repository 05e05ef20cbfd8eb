/*
 * Runs the search for an installed player, and the check of a given player path, against files it
 * makes in a fresh temporary folder for each row. A row lists files, a search path and the
 * expected result as relative names; the test puts the temporary folder in front of them before it
 * calls the function. The working folder is process-wide, so the search test changes it only
 * around the call and then puts it back. An optional result becomes "-" or -1, so one column can
 * hold both a result and none.
 */
#include "platform/player_search.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void makeFile(const QString& path, QFile::Permissions permissions) {
    // Makes the parent folders as well, so "x:a/mpv/inner" yields a folder a/mpv with a file in
    // it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

} // namespace

class TestPlayerSearch : public QObject {
    Q_OBJECT

  private slots:
    void findPlayer_data() {
        QTest::addColumn<QStringList>("files"); // relative paths; "x:" marks an executable one
        QTest::addColumn<QString>("path");      // folders joined by ":" (relative to the temp dir)
        QTest::addColumn<QString>("expected");  // "-" for none
        // The kind of player counts before the order of folders: b/mpv wins although a, with
        // mpg123 in it, comes first. Folder order decides only between two copies of the same
        // player.
        QTest::newRow("mpv preferred over an earlier folder's mpg123")
            << QStringList{"x:a/mpg123", "x:b/mpv"} << "a:b"
            << "b/mpv";
        QTest::newRow("order of preference") << QStringList{"x:a/cvlc", "x:a/ffplay"} << "a"
                                             << "a/ffplay";
        QTest::newRow("last choice") << QStringList{"x:b/cvlc"} << "a:b"
                                     << "b/cvlc";
        QTest::newRow("first folder wins for one player")
            << QStringList{"x:a/mpv", "x:b/mpv"} << "a:b"
            << "a/mpv";
        QTest::newRow("not executable is skipped") << QStringList{"a/mpv", "x:b/mpv"} << "a:b"
                                                   << "b/mpv";
        // A folder normally carries execute bits too, so the permission alone does not tell a
        // player from a folder.
        QTest::newRow("a folder named mpv is skipped")
            << QStringList{"x:a/mpv/inner", "x:b/mpg123"} << "a:b"
            << "b/mpg123";
        QTest::newRow("trailing slash in PATH") << QStringList{"x:a/mpv"} << "a/"
                                                << "a/mpv";
        QTest::newRow("empty entries are skipped") << QStringList{"x:a/mpv"} << "::a:"
                                                   << "a/mpv";
        QTest::newRow("another program is no player") << QStringList{"x:a/vlc"} << "a"
                                                      << "-";
        QTest::newRow("not on the path") << QStringList{"x:c/mpv"} << "a:b"
                                         << "-";
        QTest::newRow("empty path, a player in the current folder") << QStringList{"x:a/mpv"} << ""
                                                                    << "-";
        QTest::newRow("only empty entries") << QStringList{"x:a/mpv"} << "::"
                                            << "-";
    }
    void findPlayer() {
        QFETCH(QStringList, files);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QTemporaryDir temp;
        const QString root = temp.path() + '/';
        // Made for each row, even one whose files are all in b or c, because the test makes it the
        // working folder below.
        QVERIFY(QDir().mkpath(root + "a"));
        for (QString file : files) {
            const bool executable = file.startsWith("x:");
            file.remove(0, executable ? 2 : 0);
            makeFile(root + file, executable ? kExecutable : QFile::ReadOwner | QFile::WriteOwner);
        }
        // Empty parts are kept and get no prefix: "::a:" splits into "", "", "a", "" and joins
        // again with only the a replaced by its full path.
        QStringList folders = path.split(':');
        for (QString& folder : folders) {
            folder = folder.isEmpty() ? folder : root + folder;
        }
        // An empty entry would mean the current folder to a shell: make it hold a player.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root + "a"));
        const auto found = ::findPlayer(folders.join(':').toStdString());
        // Put back before the comparison, because a failing QCOMPARE returns from the test at
        // once.
        QDir::setCurrent(previous);
        QCOMPARE(found ? QString::fromStdString(*found) : QString("-"),
                 expected == "-" ? expected : root + expected);
    }

    void playerProblem_data() {
        QTest::addColumn<QString>("player"); // relative to the temp dir, or "" for an empty path
        QTest::addColumn<int>("problem");    // -1 for none
        QTest::newRow("executable") << "bin/mpv" << -1;
        QTest::newRow("link to an executable") << "link" << -1;
        QTest::newRow("missing") << "bin/gone" << int(PlayerProblem::Missing);
        QTest::newRow("dangling link") << "dangling" << int(PlayerProblem::Missing);
        QTest::newRow("not executable") << "bin/song.mp3" << int(PlayerProblem::NotExecutable);
        // It exists, so it is not Missing, but a folder cannot be run as a player.
        QTest::newRow("folder") << "bin" << int(PlayerProblem::NotExecutable);
    }
    void playerProblem() {
        QFETCH(QString, player);
        QFETCH(int, problem);
        QTemporaryDir temp;
        const QString root = temp.path() + '/';
        makeFile(root + "bin/mpv", kExecutable);
        makeFile(root + "bin/song.mp3", QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(root + "bin/mpv", root + "link"));
        // Nothing creates bin/gone, so this link has no target and must be reported like a missing
        // file.
        QVERIFY(QFile::link(root + "bin/gone", root + "dangling"));
        const QString path = root + player;
        const auto found = ::playerProblem(path.toStdString());
        QCOMPARE(found ? int(*found) : -1, problem);
    }

    // Has its own test because the table puts the temporary folder before each name, which would
    // turn "" into the path of that folder.
    void emptyPlayerPathDoesNotExist() {
        QCOMPARE(::playerProblem(""), std::optional<PlayerProblem>(PlayerProblem::Missing));
    }
};

QTEST_GUILESS_MAIN(TestPlayerSearch)
#include "test_player_search.moc"
