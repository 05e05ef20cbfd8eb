#include "platform/posix_player_launcher.h"
#include "platform/x11_player_windows.h"
#include "support/standin.h"

#include <QTemporaryDir>
#include <QtTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <optional>
#include <vector>

namespace {

struct Geometry {
    int x = 0; // on the root window
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    bool operator==(const Geometry&) const = default;
};

char* toString(const Geometry& g) {
    return QTest::toString(QString("%1,%2 %3x%4").arg(g.x).arg(g.y).arg(g.width).arg(g.height));
}

// Errors on the test's own connection come from windows that other clients
// destroy while it looks at them, and are ignored. An error on any other
// connection is one that the code under test let through to the default
// handler, which would have ended the program.
Display* testDisplay = nullptr;
int foreignErrors = 0;

int CountError(Display* display, XErrorEvent* error) {
    if (display != testDisplay) {
        ++foreignErrors;
        qWarning("X error %d on request %d", error->error_code, error->request_code);
    }
    return 0;
}

enum class Naming { WmName, NetWmName, OnChild };

} // namespace

Q_DECLARE_METATYPE(Naming)

// Runs under Xvfb with no window manager: top-level windows are the
// root's children. The test keeps its own connection to inspect them.
class TestPlayerWindows : public QObject {
    Q_OBJECT

    Display* display_ = nullptr;
    std::vector<Window> created_;
    QTemporaryDir temp_;
    X11PlayerWindows windows_;

    Window Root() const { return DefaultRootWindow(display_); }

    std::vector<Window> RootChildren() const {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, Root(), &root, &parent, &children, &count);
        std::vector<Window> result(children, children + count);
        XFree(children);
        return result;
    }

    std::optional<Window> ChildNamed(const char* title) const {
        for (Window window : RootChildren()) {
            char* name = nullptr;
            const bool match =
                XFetchName(display_, window, &name) != 0 && QByteArray(name) == title;
            XFree(name);
            if (match) {
                return window;
            }
        }
        return std::nullopt;
    }

    Geometry GeometryOf(Window window) const {
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        unsigned border = 0;
        unsigned depth = 0;
        Geometry g;
        XGetGeometry(display_, window, &root, &x, &y, &g.width, &g.height, &border, &depth);
        XTranslateCoordinates(display_, window, Root(), 0, 0, &g.x, &g.y, &child);
        return g;
    }

    bool Shown(Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        return attributes.map_state == IsViewable;
    }

    void SetNetWmName(Window window, const QByteArray& title) {
        XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False),
                        XInternAtom(display_, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.constData()),
                        static_cast<int>(title.size()));
        XSync(display_, False);
    }

    Window MakeWindow(Window parent, int x, int y, const char* wmName) {
        const Window window = XCreateSimpleWindow(display_, parent, x, y, 120, 90, 0, 0, 0);
        if (wmName != nullptr) {
            XStoreName(display_, window, wmName);
        }
        XMapWindow(display_, window);
        XSync(display_, False);
        created_.push_back(window);
        return window;
    }

    // Starts the stand-in with its "WinPlay3" window and waits until it is up.
    std::optional<Window> StartStandinWindow(PosixPlayerLauncher& launcher) {
        qputenv("RV_STANDIN_WINDOW", "1");
        launcher.start({StandinPlayerPath(), "song.mp3"});
        if (!QTest::qWaitFor([&] { return ChildNamed("WinPlay3").has_value(); }, 10000)) {
            return std::nullopt;
        }
        return ChildNamed("WinPlay3");
    }

  private slots:
    void initTestCase() {
        QVERIFY(temp_.isValid());
        display_ = XOpenDisplay(nullptr);
        QVERIFY2(display_ != nullptr, "needs an X server (run under Xvfb)");
        testDisplay = display_;
        XSetErrorHandler(CountError);
        qputenv("RV_STANDIN_OUT", QFile::encodeName(temp_.filePath("out.txt")));
        qputenv("RV_STANDIN_SECONDS", "60");
    }
    void cleanupTestCase() { XCloseDisplay(display_); }
    void cleanup() {
        QCOMPARE(foreignErrors, 0);
        for (Window window : created_) {
            XDestroyWindow(display_, window);
        }
        created_.clear();
        XDeleteProperty(display_, Root(), XInternAtom(display_, "_NET_CLIENT_LIST", False));
        XSync(display_, False);
    }

    // Stop: the stand-in gets WM_DELETE_WINDOW and closes its window.
    void closeWindowClosesThePlayer() {
        PosixPlayerLauncher launcher;
        const std::optional<Window> window = StartStandinWindow(launcher);
        QVERIFY(window);
        windows_.closeWindow("WinPlay3");
        QTRY_VERIFY_WITH_TIMEOUT(StandinLines(temp_.filePath("out.txt")).contains("closed"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!ChildNamed("WinPlay3"), 10000);
        launcher.stopAll();
    }

    // Exit: the window goes to (200, 200) with its size kept, below every other
    // window, and is shown again although it was hidden.
    void moveToBottomPlacesTheWindow() {
        PosixPlayerLauncher launcher;
        const std::optional<Window> window = StartStandinWindow(launcher);
        QVERIFY(window);
        const Geometry before = GeometryOf(*window);
        QCOMPARE(before.width, 230u);
        MakeWindow(Root(), 0, 0, "Other");
        XUnmapWindow(display_, *window);
        XSync(display_, False);

        windows_.moveToBottom("WinPlay3", 200, 200);

        QCOMPARE(GeometryOf(*window), (Geometry{200, 200, before.width, before.height}));
        QCOMPARE(RootChildren().front(), *window);
        QVERIFY(Shown(*window));
        launcher.stopAll();
    }

    void findsEitherNameOrATitledChild_data() {
        QTest::addColumn<Naming>("naming");
        QTest::newRow("WM_NAME") << Naming::WmName;
        QTest::newRow("_NET_WM_NAME") << Naming::NetWmName;
        QTest::newRow("title on a child") << Naming::OnChild;
    }
    // Without a window manager the child of the root that holds the title is moved.
    void findsEitherNameOrATitledChild() {
        QFETCH(Naming, naming);
        const Window top =
            MakeWindow(Root(), 30, 40, naming == Naming::WmName ? "WinPlay3" : nullptr);
        if (naming == Naming::NetWmName) {
            SetNetWmName(top, "WinPlay3");
        }
        if (naming == Naming::OnChild) {
            MakeWindow(top, 5, 5, "WinPlay3");
        }
        windows_.moveToBottom("WinPlay3", 200, 200);
        QCOMPARE(GeometryOf(top), (Geometry{200, 200, 120, 90}));
    }

    // Titles must match exactly: none of these is the player's window.
    void otherTitlesAreLeftAlone() {
        std::vector<Window> others;
        for (const char* title : {"WinPlay3 - song.mp3", "winplay3", "WinPlay", " WinPlay3"}) {
            others.push_back(MakeWindow(Root(), 30, 40, title));
        }
        SetNetWmName(others.front(), "WinPlay3 ");
        windows_.moveToBottom("WinPlay3", 200, 200);
        windows_.closeWindow("WinPlay3");
        for (Window window : others) {
            QCOMPARE(GeometryOf(window), (Geometry{30, 40, 120, 90}));
        }
    }

    // A window manager's client list is used first, and a stale entry in it
    // (a window that no longer exists) does not end the program.
    void clientListComesFirst() {
        const Window listed = MakeWindow(Root(), 30, 40, "WinPlay3");
        const Window unlisted = MakeWindow(Root(), 50, 60, "WinPlay3");
        const Window gone = MakeWindow(Root(), 0, 0, nullptr);
        XDestroyWindow(display_, gone);
        const unsigned long clients[] = {gone, listed};
        XChangeProperty(display_, Root(), XInternAtom(display_, "_NET_CLIENT_LIST", False),
                        XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(clients), 2);
        XSync(display_, False);
        windows_.moveToBottom("WinPlay3", 200, 200);
        QCOMPARE(GeometryOf(listed), (Geometry{200, 200, 120, 90}));
        QCOMPARE(GeometryOf(unlisted), (Geometry{50, 60, 120, 90}));
    }

    // A window that does not take WM_DELETE_WINDOW is closed through the window
    // manager: _NET_CLOSE_WINDOW goes to the root, where this test listens as one.
    void closeWithoutDeleteProtocolAsksTheWindowManager() {
        const Window window = MakeWindow(Root(), 30, 40, "WinPlay3");
        XSelectInput(display_, Root(), SubstructureRedirectMask);
        XSync(display_, False);
        windows_.closeWindow("WinPlay3");
        XSync(display_, False);
        XSelectInput(display_, Root(), NoEventMask);
        XEvent event{};
        QVERIFY(XCheckTypedEvent(display_, ClientMessage, &event));
        QCOMPARE(event.xclient.message_type, XInternAtom(display_, "_NET_CLOSE_WINDOW", False));
        QCOMPARE(event.xclient.window, window);
    }

    void noDisplayDoesNothing() {
        const Window window = MakeWindow(Root(), 30, 40, "WinPlay3");
        const QByteArray display = qgetenv("DISPLAY");
        qunsetenv("DISPLAY");
        windows_.moveToBottom("WinPlay3", 200, 200);
        windows_.closeWindow("WinPlay3");
        qputenv("DISPLAY", display);
        QCOMPARE(GeometryOf(window), (Geometry{30, 40, 120, 90}));
    }
};

QTEST_GUILESS_MAIN(TestPlayerWindows)
#include "test_player_windows.moc"
