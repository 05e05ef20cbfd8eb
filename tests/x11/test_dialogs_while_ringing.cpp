// Every kind of dialog the program opens, left open while an alarm rings, under a window manager
// (openbox) with a tray (trayer): the dialog holds its own window, while the tray icon's menu
// opens and the alarm window's Stop and Snooze, pressed with a real click or key, work. The
// clock keeps ticking inside the dialog's own event loop, so the alarm rings on time.
#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "app/tray_icon.h"
#include "windows/alarm_window.h"
#include "x11/dialog_desk.h"

#include <QPushButton>
#include <QScreen>

// Xlib follows Qt's headers.
#include "x11/desktop.h"

namespace {

// Counts the mouse presses that reach a window's widgets.
class PressCount : public QObject {
  public:
    explicit PressCount(const QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PressCount() override { qApp->removeEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget && widget->window() == window_)
            ++presses;
        return false;
    }

  private:
    const QWidget* window_;
};

QPoint centreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

// The owner in the screen's top left corner, the dialog in the bottom right one: a click in
// the owner's corner meets the owner, not the dialog.
void placeApart(QWidget* owner, QDialog* dialog) {
    owner->move(0, 0);
    const QRect screen = dialog->screen()->geometry();
    const QPoint corner = screen.bottomRight() -
                          QPoint(dialog->frameGeometry().width(), dialog->frameGeometry().height());
    dialog->move(corner);
    QTRY_COMPARE(owner->frameGeometry().topLeft(), QPoint(0, 0));
    QTRY_COMPARE(dialog->frameGeometry().topLeft(), corner);
    QVERIFY(!dialog->frameGeometry().contains(owner->mapToGlobal(QPoint(8, 8))));
}

// A real click on the owner reaches none of its controls; one on the dialog, made after it,
// reaches the dialog: the owner's click was handled and held back.
void checkOwnerHeld(QWidget* owner, QDialog* dialog) {
    placeApart(owner, dialog);
    if (QTest::currentTestFailed())
        return;
    const PressCount ownerPresses(owner);
    const PressCount dialogPresses(dialog);
    QVERIFY(clickAt(owner->mapToGlobal(QPoint(8, 8))));
    QVERIFY(clickAt(dialog->mapToGlobal(QPoint(3, 3))));
    QTRY_VERIFY(dialogPresses.presses > 0);
    QCOMPARE(ownerPresses.presses, 0);
}

// The tray icon's menu opens on a right click, and Escape closes it.
void checkTrayMenu(DialogDesk& desk) {
    TrayIcon* tray = desk.windowSet->trayIcon();
    QVERIFY2(tray != nullptr, "no tray icon");
    QWidget* icon = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys") && widget->isVisible())
            icon = widget;
    QVERIFY(icon != nullptr);
    QVERIFY(clickAt(centreOf(icon), 3));
    QTRY_VERIFY(tray->menu().isVisible());
    QVERIFY(typeKey("Escape"));
    QTRY_VERIFY(!tray->menu().isVisible());
}

AlarmWindow* activeAlarmWindow() {
    return qobject_cast<AlarmWindow*>(QApplication::activeWindow());
}

} // namespace

class TestDialogsWhileRinging : public QObject {
    Q_OBJECT
  private slots:
    void alarmWindowAndTrayWorkPastTheDialog_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("press"); // "click" Stop, or the keys typed
        QTest::newRow("main window's Open") << Opening::Open << "QFileDialog"
                                            << "click";
        QTest::newRow("main window's Save as") << Opening::SaveAs << "QFileDialog"
                                               << "Return";
        QTest::newRow("main window's error") << Opening::PlayerError << "QMessageBox"
                                             << "Escape";
        QTest::newRow("close question") << Opening::CloseQuestion << "QMessageBox"
                                        << "alt+s";
        QTest::newRow("setup window's Browse") << Opening::DayBrowse << "QFileDialog"
                                               << "click";
        QTest::newRow("player Browse") << Opening::PlayerBrowse << "QFileDialog"
                                       << "Return";
        QTest::newRow("setup window's message") << Opening::SetupMessage << "QMessageBox"
                                                << "click";
        QTest::newRow("alarm dialog's Browse") << Opening::AlarmDialogBrowse << "QFileDialog"
                                               << "Escape";
        QTest::newRow("tag editor's error") << Opening::TagEditorError << "QMessageBox"
                                            << "alt+s";
        QTest::newRow("Open dialog's own warning") << Opening::FileNotFound << "QMessageBox"
                                                   << "click";
    }
    void alarmWindowAndTrayWorkPastTheDialog() {
        QFETCH(Opening, opening);
        QFETCH(QString, dialogClass);
        QFETCH(QString, press);
        DialogDesk desk; // Monday 2026-12-14, 06:00
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        AlarmEngine& engine = desk.windowSet->alarmEngine();
        bool stillOpen = false;
        const auto steps = [&](QDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            checkOwnerHeld(ownerOf(opening), dialog);
            if (QTest::currentTestFailed())
                return;
            checkTrayMenu(desk);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(engine.session(), nullptr);
            desk.clock.Set(14, 6, 1, 0); // the main window's clock, ticking in here, sees it
            QTRY_VERIFY_WITH_TIMEOUT(activeAlarmWindow() != nullptr, 10000);
            if (press == "click")
                QVERIFY(clickAt(centreOf(partOf<QPushButton>(activeAlarmWindow(), "stopButton"))));
            else
                QVERIFY(typeKey(press));
            if (press == "alt+s")
                QTRY_VERIFY(engine.session() != nullptr &&
                            engine.session()->state() == AlarmSession::State::Snoozed);
            else
                QTRY_COMPARE(engine.session(), nullptr);
            QTRY_VERIFY(activeAlarmWindow() == nullptr);
            stillOpen = dialog->isVisible();
        };
        QVERIFY(
            whileDialogOpen([&] { openDialog(desk, opening); }, qPrintable(dialogClass), steps));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(stillOpen);
    }
};

int main(int argc, char** argv) {
    return runOnDesktop<TestDialogsWhileRinging>(argc, argv, true);
}

#include "test_dialogs_while_ringing.moc"
