// The real program with a window manager (openbox) and an XEmbed tray
// (trayer): closing the main window with an alarm set asks once whether it
// keeps running; kept running, the window hides and the tray icon's menu
// shows it again or ends the program; a second start shows it too, and
// `reveillo --quit` ends it.
#include "support/reveillo_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include "platform/x11_window_search.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <vector>

namespace {

constexpr int kStartMs = 60000; // a generous bound for a sanitizer build on a busy machine

// Windows come and go while the test walks the tree: a window gone in
// between is no error here.
int ignoreGoneWindows(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow)
        return 0;
    qFatal("X error %d", error->error_code);
}

const QByteArray kAlarmSettings = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                  "[Alarms Enabled]\r\nMondayEnabled=1\r\n";

} // namespace

class TestKeepRunningTray : public QObject {
    Q_OBJECT

    Display* display_ = nullptr;
    QProcess windowManager_;
    QProcess tray_;

    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    bool selectionOwned(const char* selection) const {
        return XGetSelectionOwner(display_, atom(selection)) != 0;
    }
    bool viewable(Window window) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    bool hasProperty(Window window, const char* name) const {
        int count = 0;
        Atom* names = XListProperties(display_, window, &count);
        bool found = false;
        for (int i = 0; i < count; ++i)
            found = found || names[i] == atom(name);
        if (names != nullptr)
            XFree(names);
        return found;
    }
    qint64 pidOf(Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        qint64 pid = -1;
        if (XGetWindowProperty(display_, window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL,
                               &type, &format, &count, &after, &data) == Success &&
            count == 1 && format == 32)
            pid = static_cast<qint64>(*reinterpret_cast<unsigned long*>(data));
        if (data != nullptr)
            XFree(data);
        return pid;
    }
    // Every window of the process, anywhere in the tree (a tray icon lives
    // inside the tray's window).
    std::vector<Window> windowsOf(qint64 pid, Window under = 0) const {
        if (under == 0)
            under = DefaultRootWindow(display_);
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        std::vector<Window> found;
        if (XQueryTree(display_, under, &root, &parent, &children, &count) == 0)
            return found;
        for (unsigned i = 0; i < count; ++i) {
            if (pidOf(children[i]) == pid)
                found.push_back(children[i]);
            const std::vector<Window> deeper = windowsOf(pid, children[i]);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }
    // Whether a window lies inside trayer's panel (its class "trayer").
    bool insideTray(Window window) const {
        for (;;) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0)
                return false;
            if (children != nullptr)
                XFree(children);
            if (parent == root)
                return false;
            window = parent;
            XClassHint hint{};
            if (XGetClassHint(display_, window, &hint) != 0) {
                const bool tray = QByteArray(hint.res_class) == "trayer";
                XFree(hint.res_name);
                XFree(hint.res_class);
                if (tray)
                    return true;
            }
        }
    }
    // The shown tray icon: the program's XEmbed window inside the tray's panel.
    std::optional<Window> trayIcon(qint64 pid) const {
        for (Window window : windowsOf(pid)) {
            if (hasProperty(window, "_XEMBED_INFO") && viewable(window) && insideTray(window))
                return window;
        }
        return std::nullopt;
    }
    // The shown dialog of the program over one of its windows (the close question).
    std::optional<Window> dialogOver(qint64 pid, Window main) const {
        for (Window window : windowsOf(pid)) {
            Window owner = 0;
            if (viewable(window) && XGetTransientForHint(display_, window, &owner) && owner == main)
                return window;
        }
        return std::nullopt;
    }
    // What the window manager does for the title bar's close button.
    void askToClose(Window client) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = client;
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, client, False, NoEventMask, &event);
        XSync(display_, False);
    }
    // Closes the main window as its title bar's button does and waits for the close question.
    std::optional<Window> closeAndAwaitQuestion(qint64 pid, Window main) const {
        askToClose(main);
        std::optional<Window> question;
        if (!QTest::qWaitFor([&] { return (question = dialogOver(pid, main)).has_value(); },
                             kStartMs))
            return std::nullopt;
        return question;
    }
    static bool xdotool(const QStringList& args) { return QProcess::execute("xdotool", args) == 0; }

    static QProcessEnvironment environment(const QString& root) {
        QProcessEnvironment env = reveilloEnvironment(root);
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.remove("DBUS_SESSION_BUS_ADDRESS"); // no desktop bus: the tray is XEmbed
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
        return env;
    }
    static void writeSettings(const QString& root, const QByteArray& text) {
        QDir().mkpath(root + "/config/reveillo");
        QFile file(root + "/config/reveillo/REVEILLO.INI");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    static QByteArray settings(const QString& root) {
        QFile file(root + "/config/reveillo/REVEILLO.INI");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static int runReveillo(const QString& root, const QStringList& args) {
        QProcess run;
        run.setProcessEnvironment(environment(root));
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(reveilloPath(), args);
        if (!run.waitForFinished(kStartMs) || run.exitStatus() != QProcess::NormalExit)
            return -1;
        return run.exitCode();
    }

    // The main window as shown now: Qt makes a new X window for it each time
    // it is shown after a close.
    std::optional<FoundWindow> shownMain() const {
        std::optional<FoundWindow> found = findWindowByTitle(display_, "Reveillo");
        return found && viewable(found->client) ? found : std::nullopt;
    }
    // Starts the program with these settings in a fresh home and waits for its main window.
    void start(QProcess& program, const QString& root, const QByteArray& settingsText,
               FoundWindow& main) {
        QVERIFY(makeUserFolders(root));
        writeSettings(root, settingsText);
        program.setProcessEnvironment(environment(root));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(reveilloPath(), {});
        std::optional<FoundWindow> found;
        QVERIFY(QTest::qWaitFor(
            [&] {
                found = findWindowByTitle(display_, "Reveillo");
                return found && viewable(found->client);
            },
            kStartMs));
        main = *found;
    }
    // A shown pop-up menu of the process.
    std::optional<Window> shownMenu(qint64 pid) const {
        for (Window window : windowsOf(pid)) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display_, window, &attributes) != 0 &&
                attributes.map_state == IsViewable && attributes.override_redirect &&
                attributes.height > 40) // a tooltip is one line
                return window;
        }
        return std::nullopt;
    }
    // Right-clicks the tray icon and clicks the menu's first or last entry.
    void chooseFromTrayMenu(qint64 pid, Window icon, bool firstEntry) {
        QVERIFY(xdotool({"mousemove", "--window", QString::number(icon), "4", "4", "click", "3"}));
        std::optional<Window> menu;
        QVERIFY(QTest::qWaitFor([&] { return (menu = shownMenu(pid)).has_value(); }, kStartMs));
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, *menu, &attributes);
        const int y = firstEntry ? 12 : attributes.height - 12;
        // The pointer comes onto the entry first, as a hand moves it there, then clicks.
        QVERIFY(xdotool(
            {"mousemove", "--sync", "--window", QString::number(*menu), "30", QString::number(y)}));
        QVERIFY(xdotool({"click", "1"}));
    }

  private slots:
    void initTestCase() {
        display_ = XOpenDisplay(nullptr);
        QVERIFY2(display_ != nullptr, "needs an X server (run under Xvfb)");
        XSetErrorHandler(ignoreGoneWindows);
        windowManager_.start("openbox", {});
        QVERIFY2(windowManager_.waitForStarted(), "openbox is missing (scripts/setup)");
        QVERIFY(QTest::qWaitFor([&] { return selectionOwned("WM_S0"); }, kStartMs));
        tray_.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request"});
        QVERIFY2(tray_.waitForStarted(), "trayer is missing (scripts/setup)");
        QVERIFY(QTest::qWaitFor([&] { return selectionOwned("_NET_SYSTEM_TRAY_S0"); }, kStartMs));
    }
    void cleanupTestCase() {
        for (QProcess* helper : {&tray_, &windowManager_}) {
            helper->terminate();
            helper->waitForFinished();
        }
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }

    void keepRunningHidesAndTrayBringsBack() {
        QTemporaryDir root;
        QProcess program;
        FoundWindow main;
        start(program, root.path(), kAlarmSettings, main);
        const qint64 pid = program.processId();
        std::optional<Window> icon;
        QVERIFY(QTest::qWaitFor([&] { return (icon = trayIcon(pid)).has_value(); }, kStartMs));

        const std::optional<Window> question = closeAndAwaitQuestion(pid, main.client);
        QVERIFY(question);
        QVERIFY(xdotool({"windowactivate", "--sync", QString::number(*question), "key", "Return"}));
        QTRY_VERIFY_WITH_TIMEOUT(!shownMain(), kStartMs);
        QTRY_VERIFY_WITH_TIMEOUT(settings(root.path()).contains("Close To Tray=1\r\n"), kStartMs);
        QCOMPARE(program.state(), QProcess::Running);

        chooseFromTrayMenu(pid, *icon, true); // Show Reveillo
        std::optional<FoundWindow> shown;
        QVERIFY(QTest::qWaitFor([&] { return (shown = shownMain()).has_value(); }, kStartMs));

        // Closed again: no question now; a second start shows it.
        askToClose(shown->client);
        QTRY_VERIFY_WITH_TIMEOUT(!shownMain(), kStartMs);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(runReveillo(root.path(), {}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(shownMain().has_value(), kStartMs);

        chooseFromTrayMenu(pid, *icon, false); // Quit Reveillo
        QVERIFY(program.waitForFinished(kStartMs));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void quitAnswerEndsTheProgram() {
        QTemporaryDir root;
        QProcess program;
        FoundWindow main;
        start(program, root.path(), kAlarmSettings, main);
        const std::optional<Window> question =
            closeAndAwaitQuestion(program.processId(), main.client);
        QVERIFY(question);
        QVERIFY(xdotool({"windowactivate", "--sync", QString::number(*question), "key", "alt+q"}));
        QVERIFY(program.waitForFinished(kStartMs));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(settings(root.path()).contains("Close To Tray=0\r\n"));
    }

    // --quit ends the hidden program; with nothing running it says so.
    void quitOption() {
        QTemporaryDir root;
        QProcess program;
        FoundWindow main;
        start(program, root.path(),
              "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
              "Close To Tray=1\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n",
              main);
        askToClose(main.client);
        QTRY_VERIFY_WITH_TIMEOUT(!shownMain(), kStartMs);

        QCOMPARE(runReveillo(root.path(), {"--quit"}), 0);
        QVERIFY(program.waitForFinished(kStartMs));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(runReveillo(root.path(), {"--quit"}), 1);
    }
};

QTEST_GUILESS_MAIN(TestKeepRunningTray)
#include "test_keep_running_tray.moc"
