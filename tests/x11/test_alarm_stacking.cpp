// A ringing alarm's window under a window manager (openbox), in the stacking order the window
// manager keeps: above every other window, the program's own and another program's, while the
// setup window and the alarm dialog opened from it come above it as the user works in them.
// Once the alarm is over, the setup window stacks like any other window again.
#include "fakes/fake_services.h"
#include "ui/app/alarm_engine.h"
#include "ui/setup_controls.h"
#include "ui/windows/alarm_dialog.h"
#include "ui/windows/alarm_window.h"
#include <QPushButton>

// Xlib follows Qt's headers.
#include "x11/desktop.h"
#include "x11/foreign_window.h"

namespace {

// Where a window stands in the stack, 0 at the bottom; -1 when it is not stacked.
int stackPlace(Window window) {
    Display* display = XOpenDisplay(nullptr);
    const std::vector<Window> order = stackingOrder(display);
    XCloseDisplay(display);
    for (std::size_t place = 0; place < order.size(); ++place)
        if (order[place] == window)
            return static_cast<int>(place);
    return -1;
}

int stackPlace(const QWidget* window) {
    return stackPlace(static_cast<Window>(window->winId()));
}

// True when every window of `lower` stands under every window of `upper`.
bool stackedUnder(const std::vector<int>& lower, const std::vector<int>& upper) {
    for (int low : lower)
        for (int up : upper)
            if (low < 0 || up < 0 || low >= up)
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
        QTRY_VERIFY(stackedUnder({stackPlace(setupDialog())}, {stackPlace(other.id())}));

        partOf<QPushButton>(setupDialog(), "testAlarmButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(shownAlarmWindow() != nullptr, 10000);
        AlarmWindow* alarm = shownAlarmWindow();
        QTRY_VERIFY(stackedUnder(
            {stackPlace(mainWindow()), stackPlace(other.id()), stackPlace(setupDialog())},
            {stackPlace(alarm)}));

        // Another program's window, chosen, stays under the alarm window.
        other.activate();
        QTRY_VERIFY(other.hasKeyboard());
        QVERIFY(stackedUnder({stackPlace(other.id())}, {stackPlace(alarm)}));

        QVERIFY(clickTitleBar(setupDialog()));
        QTRY_VERIFY(stackedUnder({stackPlace(alarm)}, {stackPlace(setupDialog())}));
        QVERIFY(
            stackedUnder({stackPlace(mainWindow()), stackPlace(other.id())}, {stackPlace(alarm)}));

        partOf<QPushButton>(setupDialog(), "addAlarmButton")->click();
        auto* dialog = setupDialog()->findChild<AlarmDialog*>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTRY_VERIFY(
            stackedUnder({stackPlace(alarm), stackPlace(setupDialog())}, {stackPlace(dialog)}));
        QVERIFY(
            stackedUnder({stackPlace(mainWindow()), stackPlace(other.id())}, {stackPlace(alarm)}));
        dialog->reject();

        set.windowSet->alarmEngine().stop();
        QTRY_VERIFY(shownAlarmWindow() == nullptr);
        other.activate();
        QTRY_VERIFY(stackedUnder({stackPlace(setupDialog())}, {stackPlace(other.id())}));
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestAlarmStacking>(argc, argv, false);
}

#include "test_alarm_stacking.moc"
