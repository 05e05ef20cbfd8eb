// The alarm window under a window manager (openbox), as on a desktop: the player's window,
// opening after it, takes the keyboard; the alarm window takes it back once, so Enter stops
// the alarm at once. A window the user chooses afterwards keeps the keyboard.
#include "windows/alarm_window.h"
#include "x11/alarm_desk.h"

#include <QPushButton>
#include <QTest>

// Xlib's macros (None, Bool, ...) would confuse moc and Qt's headers: after them.
#include "x11/desktop.h"
#include "x11/foreign_window.h"

namespace {

AlarmWindow* activeAlarmWindow() {
    return qobject_cast<AlarmWindow*>(QApplication::activeWindow());
}

} // namespace

class TestAlarmWindowFocus : public QObject {
    Q_OBJECT
  private slots:
    void takesTheKeyboardBackOnce() {
        AlarmDesk desk;
        desk.engine->testAlarm(2);
        QTRY_VERIFY_WITH_TIMEOUT(activeAlarmWindow() != nullptr, 10000);
        QPointer<AlarmWindow> window = activeAlarmWindow();
        bool lost = false;
        connect(qApp, &QGuiApplication::focusWindowChanged, window,
                [&lost](QWindow* focus) { lost = lost || focus == nullptr; });

        ForeignWindow player; // openbox gives a window that opens the keyboard
        QTRY_VERIFY(lost);
        QTRY_VERIFY(activeAlarmWindow() == window && !player.hasKeyboard());
        QCOMPARE(QApplication::focusWidget(), window->findChild<QPushButton*>("stopButton"));
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(desk.engine->session(), nullptr);
    }

    void leavesAWindowTheUserChose() {
        AlarmDesk desk;
        desk.engine->testAlarm(2);
        QTRY_VERIFY_WITH_TIMEOUT(activeAlarmWindow() != nullptr, 10000);
        bool lost = false;
        connect(qApp, &QGuiApplication::focusWindowChanged, activeAlarmWindow(),
                [&lost](QWindow* focus) { lost = lost || focus == nullptr; });
        ForeignWindow player;
        QTRY_VERIFY(lost);
        QTRY_VERIFY(activeAlarmWindow() != nullptr && !player.hasKeyboard());
        player.activate();
        QTRY_VERIFY(player.hasKeyboard());
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
        // What a taking back would post runs, and its request reaches the server, here.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(player.hasKeyboard());
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestAlarmWindowFocus>(argc, argv, false);
}

#include "test_alarm_window_focus.moc"
