// The real program on an X server without a window manager: in a Wayland
// session's environment it still opens its windows on X, and a second start
// brings the first one's main window to the front and ends with status 0.
// (Whether it also gets the focus is the X server's or the window manager's
// call, made on timestamps; the test does not ask for it.)
#include "support/reveillo_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include "platform/x11_window_search.h"
#include <X11/Xlib.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int kStartMs = 60000; // a generous bound for a sanitizer build on a busy machine

} // namespace

class TestSecondStart : public QObject {
    Q_OBJECT

    Display* display_ = nullptr;
    QTemporaryDir temp_;

    // Top-level windows from the bottom of the stack to the top.
    std::vector<Window> stack() const {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        std::vector<Window> result(children, children + count);
        XFree(children);
        return result;
    }
    bool above(Window upper, Window lower) const {
        const auto order = stack();
        const auto up = std::find(order.begin(), order.end(), upper);
        const auto low = std::find(order.begin(), order.end(), lower);
        return up != order.end() && low != order.end() && up > low;
    }
    bool viewable(Window window) const {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    // Starts reveillo once more and returns its exit status.
    int startAgain() const {
        QProcess second;
        second.setProcessEnvironment(waylandSessionEnvironment());
        second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        second.start(reveilloPath(), {});
        if (!second.waitForFinished(kStartMs) || second.exitStatus() != QProcess::NormalExit) {
            return -1;
        }
        return second.exitCode();
    }
    QProcessEnvironment waylandSessionEnvironment() const {
        QProcessEnvironment env = reveilloEnvironment(temp_.path());
        env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
        env.insert("WAYLAND_DISPLAY", "wayland-test");
        env.insert("XDG_SESSION_TYPE", "wayland");
        return env;
    }

  private slots:
    void initTestCase() {
        display_ = XOpenDisplay(nullptr);
        QVERIFY2(display_ != nullptr, "needs an X server (run under Xvfb)");
        QVERIFY(makeUserFolders(temp_.path()));
    }
    void cleanupTestCase() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
    }

    void secondStartRaisesTheFirst() {
        QProcess first;
        first.setProcessEnvironment(waylandSessionEnvironment());
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(reveilloPath(), {});
        std::optional<FoundWindow> main;
        QVERIFY(QTest::qWaitFor(
            [&] {
                main = findWindowByTitle(display_, "Reveillo");
                return main && viewable(main->toplevel);
            },
            kStartMs));
        // The first answers a start only from its event loop, once its own
        // start-up requests to the X server (map, raise, focus) have gone out.
        QCOMPARE(startAgain(), 0);

        // Another program's window covers it.
        const Window other =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 900, 700, 0, 0, 0);
        XMapRaised(display_, other);
        XSync(display_, False);
        QVERIFY(QTest::qWaitFor([&] { return viewable(other); }, kStartMs));
        QVERIFY(above(other, main->toplevel));

        QCOMPARE(startAgain(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(above(main->toplevel, other), kStartMs);
        QCOMPARE(first.state(), QProcess::Running);
        XDestroyWindow(display_, other);
        XSync(display_, False);
        first.kill();
        QVERIFY(first.waitForFinished(kStartMs));
    }
};

QTEST_GUILESS_MAIN(TestSecondStart)
#include "test_second_start.moc"
