#pragma once

// A desktop for a test class on a real X server: a window manager (openbox) and, when asked,
// an XEmbed tray (trayer), both running before the application connects to the display, so that
// Qt finds a window manager that activates and stacks windows and a tray to dock in. Real
// clicks and keys come from xdotool.
#include <QApplication>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include <X11/Xlib.h>

inline bool xdotool(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xdotool"), args) == 0;
}

// A real click of a mouse button at a point of the screen, as a hand moves there and clicks.
inline bool clickAt(QPoint global, int button = 1) {
    return xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                    "click", QString::number(button)});
}

// Keys as typed on the keyboard ("Return", "alt+s"): they go to the window with the focus.
inline bool typeKey(const QString& key) {
    return xdotool({"key", key});
}

namespace desktop_detail {

inline pid_t spawn(const char* program, std::vector<const char*> args) {
    args.insert(args.begin(), program);
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, const_cast<char* const*>(args.data()),
                     environ) != 0) {
        std::fprintf(stderr, "%s is missing (scripts/setup)\n", program);
        return 0;
    }
    return pid;
}

inline bool awaitSelection(Display* display, const char* selection) {
    const Atom atom = XInternAtom(display, selection, False);
    for (int tries = 0; tries < 500; ++tries) { // up to 10 s
        if (XGetSelectionOwner(display, atom) != 0)
            return true;
        usleep(20000);
    }
    std::fprintf(stderr, "nobody took %s\n", selection);
    return false;
}

inline void end(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace desktop_detail

// Runs the test class on the desktop; its exit status, 2 when the desktop did not come up.
template <class Test> int runOnDesktop(int argc, char** argv, bool withTray) {
    using namespace desktop_detail;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "needs an X server (run under Xvfb)\n");
        return 2;
    }
    // Without a desktop bus Qt docks its tray icon by XEmbed, into trayer.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    const pid_t manager = spawn("openbox", {});
    pid_t tray = 0;
    int status = 2;
    if (manager > 0 && awaitSelection(display, "WM_S0")) {
        if (withTray)
            tray = spawn("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request"});
        if (!withTray || (tray > 0 && awaitSelection(display, "_NET_SYSTEM_TRAY_S0"))) {
            QApplication app(argc, argv);
            Test test;
            status = QTest::qExec(&test, argc, argv);
        }
    }
    end(tray);
    end(manager);
    XCloseDisplay(display);
    return status;
}
