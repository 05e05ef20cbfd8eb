// A ringing alarm's window under a window manager (openbox), in the stacking order the window
// manager keeps: above every other window, the program's own and another program's, while the
// setup window and the alarm dialog opened from it come above it as the user works in them.
// Once the alarm is over, the setup window stacks like any other window again.
#include "alarm/alarm_engine.h"
#include "fakes/fake_services.h"
#include "ui/setup_controls.h"
#include "windows/alarm_dialog.h"
#include "windows/alarm_window.h"
#include <QPushButton>
#include <algorithm>

// Xlib follows Qt's headers.
#include "x11/desktop.h"
#include "x11/foreign_window.h"

namespace {

Window windowId(const QWidget* window) {
    return static_cast<Window>(window->winId());
}

// True when every window of `lower` stands under every window of `upper`, all read from one
// reading of the stack, so a restack between two readings cannot mix two orders.
bool stackedUnder(const std::vector<Window>& lower, const std::vector<Window>& upper) {
    Display* display = XOpenDisplay(nullptr);
    const std::vector<Window> order = stackingOrder(display);
    XCloseDisplay(display);
    const auto place = [&order](Window window) {
        const auto found = std::find(order.begin(), order.end(), window);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    for (Window low : lower)
        for (Window up : upper)
            if (place(low) < 0 || place(up) < 0 || place(low) >= place(up))
                return false;
    return true;
}

AlarmWindow* shownAlarmWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<AlarmWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// A click on a window's title bar, as the user picks the window to work in.
bool clickTitleBar(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    return clickAt({frame.center().x(), (frame.top() + window->geometry().top()) / 2});
}

} // namespace

class TestAlarmStacking : public QObject {
    Q_OBJECT
  private slots:
    void setupWindowComesAboveTheRingingAlarm() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
        mainWindow()->onSetupClicked();
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        ForeignWindow other;
        other.activate();
        QTRY_VERIFY(other.hasKeyboard());
        QTRY_VERIFY(stackedUnder({windowId(setupDialog())}, {other.id()}));

        partOf<QPushButton>(setupDialog(), "testAlarmButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(shownAlarmWindow() != nullptr, 10000);
        AlarmWindow* alarm = shownAlarmWindow();
        QTRY_VERIFY(stackedUnder({windowId(mainWindow()), other.id(), windowId(setupDialog())},
                                 {windowId(alarm)}));

        // The first window of another program that takes the keyboard while the alarm rings
        // is taken for the player's window: the alarm window takes the keyboard back once.
        const int gains = other.keyboardGains();
        other.activate();
        QTRY_VERIFY(other.keyboardGains() > gains && !other.hasKeyboard());
        QTRY_VERIFY(alarm->isActiveWindow());
        // Another program's window, chosen, stays under the alarm window. The window manager
        // has handled every earlier request once it gives that window the keyboard, so the
        // setup window is still under the alarm window then too.
        other.activate();
        QTRY_VERIFY(other.hasKeyboard());
        QVERIFY(stackedUnder({other.id(), windowId(setupDialog())}, {windowId(alarm)}));

        QVERIFY(clickTitleBar(setupDialog()));
        QTRY_VERIFY(stackedUnder({windowId(alarm)}, {windowId(setupDialog())}));
        QVERIFY(stackedUnder({windowId(mainWindow()), other.id()}, {windowId(alarm)}));

        partOf<QPushButton>(setupDialog(), "addAlarmButton")->click();
        auto* dialog = setupDialog()->findChild<AlarmDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(stackedUnder({windowId(alarm), windowId(setupDialog())}, {windowId(dialog)}));
        QVERIFY(stackedUnder({windowId(mainWindow()), other.id()}, {windowId(alarm)}));
        dialog->reject();

        set.windowSet->alarmEngine().stop();
        QTRY_VERIFY(shownAlarmWindow() == nullptr);
        other.activate();
        QTRY_VERIFY(stackedUnder({windowId(setupDialog())}, {other.id()}));
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestAlarmStacking>(argc, argv, false);
}

#include "test_alarm_stacking.moc"
