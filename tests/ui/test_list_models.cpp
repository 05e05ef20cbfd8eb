// The browser's and the playlist's lists as models and views: rows, selection and removal at
// every size from empty to a whole music library, names that are not valid UTF-8 kept as bytes
// from the directory tree through the file list, and each model checked for consistency by
// Qt's model tester while it changes.
#include "core/unique_fd.h"
#include "widgets/directory_list_box.h"
#include "widgets/directory_tree_model.h"
#include "widgets/file_list_box.h"
#include "widgets/file_list_model.h"
#include "widgets/playlist_list.h"
#include "widgets/playlist_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "caf\xE9" is Latin-1 for "café": not valid UTF-8, a name the desktop cannot decode.
const std::string kLatin1Name = "caf\xE9";

std::vector<std::string> numberedNames(int count, const char* suffix) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back("song " + std::to_string(i) + suffix);
    return names;
}

// Files and folders by their bytes, which QFile cannot name when they are not UTF-8.
void makeFile(const std::string& path) {
    QVERIFY2(UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)).valid(),
             path.c_str());
}
void makeFolder(const std::string& path) {
    QVERIFY2(::mkdir(path.c_str(), 0755) == 0, path.c_str());
}

std::string bytesOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace

class TestListModels : public QObject {
    Q_OBJECT
  private slots:
    void playlistSelectionAndRemoval_data();
    void playlistSelectionAndRemoval();
    void playlistReplacedAtOnce();
    void fileListRows_data();
    void fileListRows();
    void directoryTree_data();
    void directoryTree();
    void undecodableFolderStaysBytes();
};

void TestListModels::playlistSelectionAndRemoval_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("selected");     // what the list then reports as selected
    QTest::addColumn<QString>("nextText"); // the row's text once the entry is removed
    QTest::newRow("empty: nothing to select") << 0 << 0 << -1 << QString();
    QTest::newRow("out of range: nothing selected") << 3 << 3 << -1 << QString();
    QTest::newRow("first of three") << 3 << 0 << 0 << "song 1.mp3";
    QTest::newRow("middle of three") << 3 << 1 << 1 << "song 2.mp3";
    QTest::newRow("last of three") << 3 << 2 << 2 << QString();
    QTest::newRow("middle of 100,000") << 100000 << 50000 << 50000 << "song 50001.mp3";
    QTest::newRow("last of 100,000") << 100000 << 99999 << 99999 << QString();
}

// Removal keeps each path with its name: the entry after the removed one moves up, paths
// and names alike, and the count follows.
void TestListModels::playlistSelectionAndRemoval() {
    QFETCH(int, count);
    QFETCH(int, select);
    QFETCH(int, selected);
    QFETCH(QString, nextText);
    PlaylistList list;
    QAbstractItemModelTester tester(list.model());
    const std::vector<std::string> paths = numberedNames(count, ".mp3");
    PlaylistEntries entries;
    for (int i = 0; i < count; ++i) {
        const std::string& path = paths[static_cast<std::size_t>(i)];
        entries.push(path, QString::fromStdString(path), std::chrono::seconds(i));
    }
    list.replaceEntries(std::move(entries));
    QCOMPARE(list.entryCount(), count);
    const qint64 total = qint64{count} * (count - 1) / 2;
    QCOMPARE(list.totalSeconds(), total);

    QSignalSpy selections(&list, &PlaylistList::entrySelectionChanged);
    list.selectRow(select);
    QCOMPARE(list.selectedRow(), selected);
    QCOMPARE(selections.isEmpty(), selected < 0);
    if (selected < 0) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.takeEntry(select));
        QCOMPARE(list.entryCount(), count);
        return;
    }
    QSignalSpy counts(&list, &PlaylistList::countChanged);
    QCOMPARE(list.takeEntry(selected), paths[static_cast<std::size_t>(selected)]);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.first().first().toInt(), count - 1);
    QCOMPARE(list.entryCount(), count - 1);
    QCOMPARE(list.totalSeconds(), total - selected); // the removed row's own time
    QCOMPARE(list.text(selected), nextText);
    if (!nextText.isEmpty())
        QCOMPARE(QString::fromStdString(list.paths()[static_cast<std::size_t>(selected)]),
                 nextText);
    QCOMPARE(list.paths().size(), static_cast<std::size_t>(count - 1));
}

// Open's result goes in at once, and so do the files of one Add: one count and one total each.
// Replacing drops any selection; appending keeps it.
void TestListModels::playlistReplacedAtOnce() {
    using std::chrono::milliseconds;
    PlaylistList list;
    QAbstractItemModelTester tester(list.model());
    list.appendEntry("/music/a.mp3", "a", milliseconds(300));
    list.appendEntry("/music/caf\xE9.mp3", "caf\uFFFD.mp3", milliseconds(29700));
    list.selectRow(1);
    QCOMPARE(list.paths()[1], std::string("/music/caf\xE9.mp3"));
    QSignalSpy counts(&list, &PlaylistList::countChanged);
    QSignalSpy totals(&list, &PlaylistList::totalChanged);
    PlaylistEntries more;
    more.push("/m/b.mp3", "b", milliseconds(400));
    more.push("/m/c.mp3", "c", milliseconds(600));
    list.appendEntries(std::move(more));
    QCOMPARE(list.paths(), (std::vector<std::string>{"/music/a.mp3", "/music/caf\xE9.mp3",
                                                     "/m/b.mp3", "/m/c.mp3"}));
    QCOMPARE(list.text(3), QStringLiteral("c"));
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(counts.size(), 1);
    QCOMPARE(totals.size(), 1);
    QCOMPARE(totals.first().first().value<PlayingTime>(), PlayingTime(milliseconds(31000)));

    PlaylistEntries one;
    one.push("/x.mp3", "x", milliseconds(5000));
    list.replaceEntries(std::move(one));
    QCOMPARE(counts.size(), 2);
    QCOMPARE(totals.size(), 2);
    QCOMPARE(list.playingTime(), PlayingTime(milliseconds(5000)));
    QCOMPARE(list.selectedRow(), -1);
    QCOMPARE(list.text(0), QStringLiteral("x"));
    PlaylistEntries uneven;
    uneven.paths = {"/y.mp3"};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, list.replaceEntries(uneven));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, list.appendEntries(uneven));
    QCOMPARE(list.entryCount(), 1);
    list.clearEntries();
    QCOMPARE(list.entryCount(), 0);
    QCOMPARE(list.playingTime(), PlayingTime(0));
}

void TestListModels::fileListRows_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("select");
    QTest::addColumn<QString>("shown"); // the selected row's text
    QTest::newRow("no names") << 0 << 0 << QString();
    QTest::newRow("one name") << 1 << 0 << "song 0.mp3";
    QTest::newRow("beyond the last row") << 2 << 2 << QString();
    QTest::newRow("100,000 names, the last") << 100000 << 99999 << "song 99999.mp3";
}

void TestListModels::fileListRows() {
    QFETCH(int, count);
    QFETCH(int, select);
    QFETCH(QString, shown);
    FileListModel model;
    QAbstractItemModelTester tester(&model);
    model.setNames(numberedNames(count, ".mp3"));
    QCOMPARE(model.rowCount(), count);
    QCOMPARE(model.index(select, 0).data().toString(), shown);
    QCOMPARE(QString::fromStdString(model.nameAt(select)), shown);
    model.setNames({});
    QCOMPARE(model.rowCount(), 0);
}

void TestListModels::directoryTree_data() {
    QTest::addColumn<QByteArray>("directory");
    QTest::addColumn<QStringList>("ancestors"); // from the root down to the directory
    QTest::addColumn<int>("subdirectories");
    QTest::newRow("the root") << QByteArray("/") << QStringList{"/"} << 3;
    QTest::newRow("deep, no subdirectory")
        << QByteArray("/home/ann/music") << QStringList{"/", "home", "ann", "music"} << 0;
    QTest::newRow("an undecodable name")
        << QByteArray("/srv/caf\xE9") << QStringList{"/", "srv", "caf\uFFFD"} << 2;
    QTest::newRow("100,000 subdirectories")
        << QByteArray("/big") << QStringList{"/", "big"} << 100000;
}

// Every ancestor holds the next as its one row; the directory holds its subdirectories; each
// entry's path is the bytes it was made from.
void TestListModels::directoryTree() {
    QFETCH(QByteArray, directory);
    QFETCH(QStringList, ancestors);
    QFETCH(int, subdirectories);
    DirectoryTreeModel model;
    QAbstractItemModelTester tester(&model);
    const std::string shown = directory.toStdString();
    model.setDirectory(shown, numberedNames(subdirectories, ""));

    QModelIndex index = model.index(0, 0);
    for (int depth = 0; depth < ancestors.size(); ++depth) {
        QCOMPARE(index.data().toString(), ancestors[depth]);
        QCOMPARE(model.rowCount(index), depth + 1 < ancestors.size() ? 1 : subdirectories);
        if (depth + 1 < ancestors.size())
            index = model.index(0, 0, index);
    }
    QCOMPARE(index, model.directoryIndex());
    QCOMPARE(model.pathAt(index), shown);
    QCOMPARE(model.pathAt(model.index(0, 0)), std::string("/"));
    if (subdirectories > 0) {
        const QModelIndex last = model.index(subdirectories - 1, 0, index);
        const std::string name = "song " + std::to_string(subdirectories - 1);
        QCOMPARE(last.data().toString(), QString::fromStdString(name));
        QCOMPARE(model.pathAt(last), (shown == "/" ? std::string() : shown) + "/" + name);
        QCOMPARE(model.parent(last), index);
        QCOMPARE(model.rowCount(last), 0);
    }
}

// A folder whose name is Latin-1, not UTF-8: the directory list moves into it by activating
// its row, keeps its bytes, and the file list reads it and names its files by those bytes.
void TestListModels::undecodableFolderStaysBytes() {
    QTemporaryDir root;
    const std::string base = bytesOf(root.path());
    const std::string folder = base + '/' + kLatin1Name;
    makeFolder(base + "/plain");
    makeFolder(folder);
    makeFolder(folder + "/inner " + kLatin1Name);
    makeFile(folder + '/' + kLatin1Name + ".mp3");
    makeFile(folder + "/z.mp3");

    DirectoryListBox dirs;
    FileListBox files;
    QAbstractItemModelTester dirsTester(dirs.model());
    QAbstractItemModelTester filesTester(files.model());
    connect(&dirs, &DirectoryListBox::directoryChanged, &files,
            [&] { files.setDirectoryPath(dirs.directoryPath()); });
    dirs.setDirectory(root.path());
    const QModelIndex current = dirs.currentIndex();
    QCOMPARE(dirs.model()->rowCount(current), 2);
    const QModelIndex latin1 = dirs.model()->index(0, 0, current);
    QCOMPARE(latin1.data().toString(), QStringLiteral("caf\uFFFD"));
    emit dirs.activated(latin1);
    QCOMPARE(dirs.directoryPath(), folder);
    QCOMPARE(dirs.currentIndex().data().toString(), QStringLiteral("caf\uFFFD"));
    QCOMPARE(dirs.model()->index(0, 0, dirs.currentIndex()).data().toString(),
             QStringLiteral("inner caf\uFFFD"));

    QCOMPARE(files.directoryPath(), folder);
    QCOMPARE(files.count(), 2);
    QCOMPARE(files.text(0), QStringLiteral("caf\uFFFD.mp3"));
    files.selectRow(0);
    QCOMPARE(files.selectedPath(), folder + '/' + kLatin1Name + ".mp3");
    files.selectRow(-1);
    QCOMPARE(files.selectedPath(), std::string());

    // Up again through the ancestor's row.
    emit dirs.activated(dirs.currentIndex().parent());
    QCOMPARE(dirs.directoryPath(), base);
    QCOMPARE(files.count(), 0);
}

QTEST_MAIN(TestListModels)
#include "test_list_models.moc"
