// The main window driving a real player process (the tests' stand-in) and
// its real X11 window: launch with the exact arguments, Stop, and closing
// Reveillo, with no window manager running.
#include "fakes/fake_services.h"
#include "platform/posix_player_launcher.h"
#include "platform/x11_player_windows.h"
#include "support/process_list.h"
#include "support/standin.h"
#include "widgets/file_list_box.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <QTest>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The position and size of the first root child titled "WinPlay3", if any.
std::optional<QRect> PlayerWindow() {
    // Each call opens and closes its own connection, so a polling caller reads the current window
    // tree every time. A missing X server gives the same empty result as a missing window.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<QRect> found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Only the root's direct children are listed. That is enough here: without a window manager
    // nothing reparents a top-level window into a frame.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        // XFetchName returns 0 for a window without WM_NAME, and the && then keeps the null name
        // out of the comparison. The title must match in full.
        if (XFetchName(display, children[i], &name) && QByteArray(name) == "WinPlay3") {
            XWindowAttributes a{};
            XGetWindowAttributes(display, children[i], &a);
            found = QRect(a.x, a.y, a.width, a.height);
        }
        XFree(name);
    }
    XFree(children);
    XCloseDisplay(display);
    return found;
}

// Swaps the harness's launcher and player windows for the real ones; dialogs and messages stay
// fakes that the tests can fill and read. The services hold plain pointers to members of this
// struct.
struct RealPlayerSet : Harness {
    PosixPlayerLauncher realLauncher;
    X11PlayerWindows realWindows;
    QTemporaryDir work;
    QString out = work.filePath("out.txt");

    RealPlayerSet() {
        // Services, environment and settings are all in place before Create(). The player inherits
        // the RV_STANDIN_ variables from this process, so they must be set before any launch.
        services.launcher = &realLauncher;
        services.windows = &realWindows;
        qputenv("RV_STANDIN_OUT", out.toUtf8());
        qputenv("RV_STANDIN_WINDOW", "1");
        qputenv("RV_STANDIN_SECONDS", "30");
        WritePlayerSettings(QString::fromStdString(StandinPlayerPath()));
        WriteReadme();
        Create();
    }
    // Runs even when a failed check returns early from a test. A player left running would keep
    // its "WinPlay3" window, and the next test's PlayerWindow() would find it.
    ~RealPlayerSet() { realLauncher.stopAll(); }
};

} // namespace

class TestPlayerEndToEnd : public QObject {
    Q_OBJECT
  private slots:
    void secondPlayReplacesTheFirst_data() {
        QTest::addColumn<QByteArray>("button");
        // The value is the button's object name, which the test looks up; the row title only
        // labels the result.
        QTest::newRow("Play") << QByteArray("playButton");
        QTest::newRow("Shuffle Play") << QByteArray("shufflePlayButton");
        QTest::newRow("Play Now") << QByteArray("playNowButton");
    }
    // Each play button first ends the player it started before: one player runs afterwards,
    // the second one, and the first one's window is gone.
    void secondPlayReplacesTheFirst() {
        QFETCH(QByteArray, button);
        RealPlayerSet set;
        const QString song = set.work.filePath("song.mp3");
        QFile file(song);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 128 kbit/s is 128000 / 8 = 16000 bytes a second, hence the length of the filler.
        file.write("\xFF\xFB\x90" + QByteArray(16000, '\x80')); // 1 s at 128 kbit/s
        file.close();
        const QString list = set.work.filePath("list.m3u");
        QFile playlist(list);
        QVERIFY(playlist.open(QIODevice::WriteOnly));
        playlist.write(QFile::encodeName(song) + "\r\n");
        playlist.close();
        // The answer is queued before the click, because the click asks the fake dialog for a
        // file.
        set.dialogs.answers.push_back(list);
        partOf<QPushButton>(mainWindow(), "openButton")->click();
        QCOMPARE(set.messages.Texts(), QStringList());
        // The song is also selected in the file list, so one test body serves all three buttons,
        // whether they play the list or the selection.
        FileListBox* files = partOf<FileListBox>(mainWindow(), "fileList");
        files->setDirectory(set.work.path());
        files->selectRow(files->findRow("song.mp3"));
        QCOMPARE(files->selectedPath(), QFile::encodeName(song).toStdString());

        QPushButton* play = partOf<QPushButton>(mainWindow(), button);
        // Emitting the signal runs the connected slots even if the button is disabled; click()
        // would then do nothing.
        emit play->clicked(false);
        QTRY_COMPARE_WITH_TIMEOUT(Children().size(), size_t(1), 10000);
        // The pid tells the two players apart: a count of one is already true before the second
        // press, so the later wait also needs a different pid.
        const pid_t first = Children().front().pid;
        QTRY_VERIFY_WITH_TIMEOUT(PlayerWindow().has_value(), 10000);
        emit play->clicked(false);
        QTRY_VERIFY_WITH_TIMEOUT(Children().size() == 1 && Children().front().pid != first, 10000);
        QCOMPARE(StandinLines(set.out).count(QString::fromStdString(StandinPlayerPath())), 2);
        QTRY_VERIFY_WITH_TIMEOUT(PlayerWindow().has_value(), 10000);
        QCOMPARE(set.messages.Texts(), QStringList());
    }

    void launchThenStop() {
        RealPlayerSet set;
        // Spaces, quotes, $(x) and & would be split or expanded by a shell. The record must show
        // the name as one unchanged argument.
        const QString song = set.work.filePath("it's a \"song\" $(x) & more.mp3");
        QFile(song).open(QIODevice::WriteOnly);
        mainWindow()->launchPlayer(QFile::encodeName(song).toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(PlayerWindow().has_value(), 10000);
        QCOMPARE(StandinLines(set.out),
                 StandinRecord({QString::fromStdString(StandinPlayerPath()), song}));
        // Stop asks the window to close and ends the player's process group: whichever
        // comes first ends the player, and its window goes away.
        partOf<QPushButton>(mainWindow(), "stopButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!PlayerWindow().has_value(), 10000);
        QCOMPARE(set.messages.Texts(), QStringList());
    }

    void closingReveilloMovesThePlayerWindow() {
        RealPlayerSet set;
        const QString song = set.work.filePath("song.mp3");
        QFile(song).open(QIODevice::WriteOnly);
        mainWindow()->launchPlayer(QFile::encodeName(song).toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(PlayerWindow().has_value(), 10000);
        const QRect before = *PlayerWindow();
        mainWindow()->close();
        // The move shows up in the X server some time after close(), so the position is polled.
        // The size is then compared with the one read before closing.
        QTRY_COMPARE_WITH_TIMEOUT(PlayerWindow()->topLeft(), QPoint(200, 200), 10000);
        QCOMPARE(PlayerWindow()->size(), before.size());
        QVERIFY(!StandinLines(set.out).contains("closed")); // still running
    }
};

QTEST_MAIN(TestPlayerEndToEnd)
#include "test_player_end_to_end.moc"
