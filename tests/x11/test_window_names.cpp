// Each kind of window the program opens as the window manager (openbox) reads it: its title
// (_NET_WM_NAME) exactly its caption, with nothing appended, and the program's icon
// (_NET_WM_ICON); a file dialog's filter shows its description with the patterns once, and
// lists the files those patterns name.
#include "alarm/alarm_engine.h"
#include "app/app_identity.h"
#include "support/reveillo_process.h"
#include "windows/about_dialog.h"
#include "windows/alarm_window.h"
#include "x11/dialog_desk.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QSet>

// Xlib follows Qt's headers.
#include "x11/desktop.h"
#include <X11/Xatom.h>

namespace {

// Checks what the X server holds about a window, not what Qt believes it has set. A test opens a
// window through the program's own buttons, idOf gives its X id, and WindowProperties reads title
// and icon back over a connection of its own. The title is compared with the row's caption, the
// icon with the main window's. The last test starts the program as a separate process and finds
// its windows through the window manager's client list and their process ids. Since properties and
// file lists arrive with a delay, titles and listings are polled.
class WindowProperties {
  public:
    WindowProperties() : display_(XOpenDisplay(nullptr)) {}
    ~WindowProperties() { XCloseDisplay(display_); }
    // A copy would close the same connection a second time in its destructor.
    WindowProperties(const WindowProperties&) = delete;
    WindowProperties& operator=(const WindowProperties&) = delete;

    // Empty when the window has no such property or its items are not 8 bits wide.
    QString title(Window window) const {
        const QByteArray bytes = read(window, "_NET_WM_NAME", 8);
        return QString::fromUtf8(bytes);
    }
    // The icon's images as the window manager reads them: width, height, pixels, ...
    QByteArray icon(Window window) const { return read(window, "_NET_WM_ICON", 32); }
    // A process id is a single 32-bit item, so exactly one long is expected. A missing property
    // gives -1, which matches no process, not even the 0 that QProcess reports while nothing runs.
    qint64 pid(Window window) const {
        const QByteArray bytes = read(window, "_NET_WM_PID", 32);
        return bytes.size() == sizeof(long) ? *reinterpret_cast<const long*>(bytes.data()) : -1;
    }
    // The windows the window manager manages.
    std::vector<Window> clients() const {
        // The byte count gives the number of ids: 24 bytes at 8 per long are three windows. A
        // failed read leaves an empty range and so an empty list.
        const QByteArray bytes = read(DefaultRootWindow(display_), "_NET_CLIENT_LIST", 32);
        const auto* ids = reinterpret_cast<const unsigned long*>(bytes.data());
        return {ids, ids + bytes.size() / sizeof(long)};
    }

  private:
    // A property's items; 32-bit items come as longs, as Xlib hands them out.
    QByteArray read(Window window, const char* name, int wantedFormat) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        QByteArray bytes;
        // The length counts 32-bit units, so 1 << 20 asks for up to 4 MiB, enough to take an icon
        // in one call. Any property type is accepted; the format check below decides whether the
        // data is usable.
        if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1 << 20,
                               False, AnyPropertyType, &type, &format, &count, &after,
                               &data) == Success &&
            format == wantedFormat && data != nullptr) {
            // Xlib stores each 32-bit item in a long, 8 bytes on 64-bit Linux. Two such items
            // therefore take 16 bytes there, and counting 4 for each would cut off half of them.
            const int itemSize = format == 32 ? int(sizeof(long)) : format / 8;
            bytes = QByteArray(reinterpret_cast<const char*>(data), int(count) * itemSize);
        }
        // Outside the condition above, because a property of another format also hands out memory.
        // The byte array holds its own copy by now.
        if (data != nullptr)
            XFree(data);
        return bytes;
    }

    Display* display_;
};

Window idOf(const QWidget* window) {
    // winId() creates the native window if the widget has none yet.
    return static_cast<Window>(window->winId());
}

// The names a file dialog lists in the folder it shows (files, and folders, if any).
QSet<QString> listedNames(const QFileDialog* dialog) {
    // The list inside Qt's own file dialog, found by its object name. Without it the result is
    // empty, and the caller's comparison fails instead of crashing.
    const auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QSet<QString> names;
    if (view == nullptr)
        return names;
    const QAbstractItemModel* model = view->model();
    // Rows are counted below the root index, the folder on view, because the model is a tree. It
    // fills in the background, so an early call may return only some of the names.
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

// A folder of a playlist, an MP3 file, a text file and a program.
struct MixedFolder {
    // Deletes the folder with the object, which must therefore outlive the dialog that shows it.
    QTemporaryDir folder;
    MixedFolder() {
        for (const char* name : {"list.m3u", "song.mp3", "notes.txt", "player"}) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot create %s", name);
        }
        // Only this file gets the right to execute. The player row expects it alone, although the
        // pattern * matches all four names.
        QFile::setPermissions(folder.filePath("player"), QFile::ReadOwner | QFile::WriteOwner |
                                                             QFile::ExeOwner | QFile::ExeUser);
    }
};

} // namespace

class TestWindowNames : public QObject {
    Q_OBJECT

    WindowProperties x_;

    // The program's icon as the window manager reads it from the main window, which sets it.
    QByteArray programIcon() const { return x_.icon(idOf(mainWindow())); }

  private slots:
    // Qt Test runs this once before the test functions, so before any of them creates a window.
    void initTestCase() {
        identifyApplication(); // as the program does at start-up
    }

    void windowTitlesAndIcons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << "main"
                                     << "Reveillo";
        QTest::newRow("setup window") << "setup"
                                      << "SETUP";
        QTest::newRow("tag editor") << "tag"
                                    << "Mpeg3 Layer TAG Editor";
        QTest::newRow("about window") << "about"
                                      << "About Reveillo";
        QTest::newRow("alarm window") << "alarm"
                                      << "Reveillo alarm";
        QTest::newRow("alarm dialog") << "alarm dialog"
                                      << "Add alarm";
    }
    void windowTitlesAndIcons() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        DialogDesk desk;
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QWidget* shown = mainWindow();
        // The alarm dialog belongs to the setup window, so that one opens first and the dialog
        // follows further down.
        if (window == "setup" || window == "alarm dialog") {
            click(mainWindow(), "setupButton");
            shown = setupDialog();
        } else if (window == "tag") {
            click(mainWindow(), "editTagButton");
            shown = tagEditor();
        } else if (window == "about") {
            click(mainWindow(), "aboutButton");
            shown = aboutDialog();
        } else if (window == "alarm") {
            desk.windowSet->alarmEngine().testAlarm(2);
            // The window appears some time after the call, so the condition looks it up anew on
            // each try and keeps the result.
            QTRY_VERIFY((shown = existingWindow<AlarmWindow>()) != nullptr);
        }
        if (window == "alarm dialog") {
            click(setupDialog(), "addAlarmButton");
            shown = setupDialog()->findChild<AlarmDialog*>();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QTRY_COMPARE(x_.title(idOf(shown)), title);
        // Two missing icons would compare equal, so the reference must hold something first.
        QVERIFY(!programIcon().isEmpty());
        QCOMPARE(x_.icon(idOf(shown)), programIcon());
    }

    void dialogTitlesIconsAndFilters_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter"); // none for a message box
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("Open") << Opening::Open << "Open"
                              << "Winplay3 Compatible Playlist (*.m3u)" << QStringList{"list.m3u"};
        QTest::newRow("Save as") << Opening::SaveAs << "Save playlist as..."
                                 << "Winplay3 Compatible M3U Playlist (*.m3u)"
                                 << QStringList{"list.m3u"};
        QTest::newRow("day Browse")
            << Opening::DayBrowse << "Open"
            << "Winplay3 Compatible (*.m3u *.mp3)" << QStringList{"list.m3u", "song.mp3"};
        QTest::newRow("player Browse") << Opening::PlayerBrowse << "Open"
                                       << "Executable files (*)" << QStringList{"player"};
        QTest::newRow("alarm dialog's Browse")
            << Opening::AlarmDialogBrowse << "Open"
            << "Winplay3 Compatible (*.m3u *.mp3)" << QStringList{"list.m3u", "song.mp3"};
        QTest::newRow("error box") << Opening::PlayerError << "Player"
                                   << "" << QStringList();
        QTest::newRow("close question") << Opening::CloseQuestion << "Reveillo"
                                        << "" << QStringList();
        QTest::newRow("tag editor's error") << Opening::TagEditorError << "Error 128"
                                            << "" << QStringList();
    }
    void dialogTitlesIconsAndFilters() {
        QFETCH(Opening, opening);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        DialogDesk desk;
        MixedFolder folder;
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        // A failed check in here leaves only the lambda; Qt Test still records the failure.
        const auto steps = [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTRY_COMPARE(x_.title(idOf(dialog)), title);
            QVERIFY(!programIcon().isEmpty());
            QCOMPARE(x_.icon(idOf(dialog)), programIcon());
            auto* files = qobject_cast<QFileDialog*>(dialog);
            // A message box has no filter or listing to check.
            if (files == nullptr)
                return;
            QCOMPARE(files->nameFilters(), QStringList{filter});
            files->setDirectory(folder.folder.path());
            const QSet<QString> wanted(listed.begin(), listed.end());
            // Compared as sets, so order does not matter, but one extra or missing name fails.
            QTRY_COMPARE(listedNames(files), wanted);
        };
        const char* kind = filter.isEmpty() ? "QMessageBox" : "QFileDialog";
        QVERIFY(whileDialogOpen([&] { openDialog(desk, opening); }, kind, steps));
    }

    // The program itself, started without a player: its main window and the setup window
    // shown over it carry their captions alone and the program's icon.
    void programWindows() {
        // Declared before the process, so it is destroyed after it: the program's folders stay
        // until the program has ended, even when a check fails early.
        QTemporaryDir root;
        QVERIFY(makeUserFolders(root.path()));
        QProcess program;
        QProcessEnvironment env = reveilloEnvironment(root.path());
        // Puts the program on the same X server that x_ reads.
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(reveilloPath(), {});
        // Reads the client list afresh on each call. The map sorts by title, so "Reveillo" comes
        // before "SETUP" whatever order the window manager lists them in.
        const auto titles = [&] {
            QMap<QString, QByteArray> found; // title -> icon
            for (Window window : x_.clients())
                if (x_.pid(window) == program.processId())
                    found.insert(x_.title(window), x_.icon(window));
            return found;
        };
        // The whole list must match, so a further window with another title, or text appended to a
        // caption, fails too.
        QTRY_COMPARE_WITH_TIMEOUT(titles().keys(), QStringList({"Reveillo", "SETUP"}), 60000);
        QVERIFY(!titles().value("Reveillo").isEmpty());
        QCOMPARE(titles().value("SETUP"), titles().value("Reveillo"));
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestWindowNames>(argc, argv, false);
}

#include "test_window_names.moc"
