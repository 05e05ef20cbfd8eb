// An alarm set, saved and stopped with the keyboard alone on a real X server: Tab to Setup,
// Monday's row filled in by typing and Browse, Tab to SAVE, and Enter in the alarm window when it
// rings.
#include "fakes/fake_services.h"
#include "ui/setup_controls.h"
#include "x11/keys.h"

#include "alarm/alarm_engine.h"
#include "windows/alarm_window.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// Presses Tab until `target` has the focus; false when a whole round of the window's
// controls did not reach it.
bool tabTo(QWidget* target) {
    for (int presses = 0; presses < 60 && QApplication::focusWidget() != target; ++presses)
        press(Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

AlarmWindow* activeAlarmWindow() {
    return qobject_cast<AlarmWindow*>(QApplication::activeWindow());
}

} // namespace

class TestKeyboardAlarm : public QObject {
    Q_OBJECT
  private slots:
    void setSaveAndStopWithTheKeyboardAlone() {
        Harness set; // Monday 2026-12-14, 06:00
        set.WritePlayerSettings("/usr/bin/mpv");
        QFile song(set.programDir.filePath("wake up.mp3"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write(QByteArray(4000, '\x55'));
        song.close();
        Start(set);
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

        QVERIFY(tabTo(partOf<QWidget>(mainWindow(), "setupButton")));
        press(Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        QCOMPARE(QApplication::focusWidget(), partOf<QWidget>(setupDialog(), "mondayCheck"));
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        type("06");
        press(Qt::Key_Tab);
        type("05");
        set.dialogs.answers.push_back(song.fileName()); // chosen in the file dialog
        QVERIFY(tabTo(partOf<QWidget>(setupDialog(), "mondayBrowseButton")));
        press(Qt::Key_Space);
        QTRY_COMPARE(partOf<QLineEdit>(setupDialog(), "mondayPlaylistEdit")->text(),
                     song.fileName());
        QVERIFY(tabTo(partOf<QWidget>(setupDialog(), "saveButton")));
        press(Qt::Key_Space);
        QTRY_VERIFY(!setupDialog()->isVisible());
        const QByteArray saved = ReadIni(set);
        QVERIFY(saved.contains("MondayEnabled=1\r\n"));
        QVERIFY2(saved.contains("Monday Hour=6\r\nMonday Mins=5\r\n"), saved.constData());

        set.PassTo(At(14, 6, 5, 0));
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        QCOMPARE(set.launcher.started[0].back(), song.fileName().toStdString());
        QTRY_VERIFY_WITH_TIMEOUT(activeAlarmWindow() != nullptr, 10000);
        QCOMPARE(QApplication::focusWidget(),
                 activeAlarmWindow()->findChild<QPushButton*>("stopButton"));
        const int stopsBefore = set.launcher.stops;
        press(Qt::Key_Return);
        QCOMPARE(set.windowSet->alarmEngine().session(), nullptr);
        QVERIFY(set.launcher.stops > stopsBefore);
        QTRY_VERIFY(activeAlarmWindow() == nullptr);
    }
};

QTEST_MAIN(TestKeyboardAlarm)
#include "test_keyboard_alarm.moc"
