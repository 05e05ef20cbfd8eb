// The setup window's "More alarms" list on a real X server, worked with the
// keyboard alone: add, edit and remove alarms, SAVE and Undo.
#include "fakes/fake_services.h"
#include "ui/setup_controls.h"
#include "x11/keys.h"

#include "windows/alarm_dialog.h"

#include <QDateEdit>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QTimeEdit>

namespace {

QTableView* alarmTable() {
    return partOf<QTableView>(setupDialog(), "moreAlarmsTable");
}

// The list as shown: "time | days or date | name | playlist | on", a row a line.
QStringList shownAlarms() {
    // Reads the model's display text, so the tests compare what the user sees and not what is
    // stored.
    QStringList rows;
    const QAbstractItemModel* model = alarmTable()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        // Column 0 carries the check box and is added last as "on" or "off". An empty cell still
        // gets its separators: an alarm without a playlist reads "Flight |  | on".
        for (int column = 1; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        cells << (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? "on"
                                                                                       : "off");
        rows << cells.join(" | ");
    }
    return rows;
}

// The alarm dialog that Add or Edit opened, once it has the keyboard. A
// button's mnemonic clicks it a moment after the key.
AlarmDialog* openedAlarmDialog() {
    // Goes by the window that holds the focus, not by whether a dialog exists, since typed keys go
    // to the focus widget. The cast gives null while the focus is still in the setup window.
    const auto focusIn = [] {
        QWidget* focus = QApplication::focusWidget();
        return focus ? qobject_cast<AlarmDialog*>(focus->window()) : nullptr;
    };
    // Null after the wait times out; callers check it before they type.
    return QTest::qWaitFor([&] { return focusIn() != nullptr; }) ? focusIn() : nullptr;
}

// Waits for a radio button's mnemonic to check it.
bool checkedSoon(QWidget* dialog, const char* name) {
    return QTest::qWaitFor([&] { return partOf<QAbstractButton>(dialog, name)->isChecked(); });
}

} // namespace

// Keys go to whatever has the focus, so the tests wait for a window, dialog or widget to be ready
// before they type into it.
class TestSetupAlarms : public QObject {
    Q_OBJECT
  private slots:
    void addEditRemoveWithTheKeyboard() {
        Harness set;
        // The settings must be on disk before Start().
        set.WritePlayerSettings();
        Start(set);
        mainWindow()->onSetupClicked();
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));

        // "Flight", once on 2027-01-08 at 04:30.
        partOf<QPushButton>(setupDialog(), "addAlarmButton")->setFocus();
        press(Qt::Key_A, Qt::AltModifier);
        AlarmDialog* dialog = openedAlarmDialog();
        QVERIFY(dialog);
        QCOMPARE(QApplication::focusWidget(), partOf<QWidget>(dialog, "nameEdit"));
        type("Flight");
        press(Qt::Key_Tab);
        // The time edit moves from hours to minutes after two digits, so "0430" needs no colon and
        // gives 04:30. The date below works the same way: "20270108" becomes 2027-01-08.
        type("0430");
        press(Qt::Key_O, Qt::AltModifier);
        // The mnemonic's click comes after the key press, so the test waits for the check before
        // Tab, which must then reach the date.
        QVERIFY(checkedSoon(dialog, "onceRadio"));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), partOf<QWidget>(dialog, "dateEdit"));
        type("20270108");
        press(Qt::Key_Return);
        QTRY_COMPARE(shownAlarms(), QStringList({"04:30 | Once on 2027-01-08 | Flight |  | on"}));

        // "Gym", Monday, Wednesday and Friday at 06:30, with a playlist.
        set.dialogs.answers = {QString("/music/gym mix.m3u")};
        press(Qt::Key_A, Qt::AltModifier);
        dialog = openedAlarmDialog();
        QVERIFY(dialog);
        type("Gym");
        press(Qt::Key_Tab);
        type("0630");
        press(Qt::Key_Tab); // Repeat on
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // Mon
        // Each day is its own Tab stop: the first Tab lands on Tuesday, the second on Wednesday.
        // The next pair skips Thursday.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // Wed
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // Fri
        press(Qt::Key_B, Qt::AltModifier);
        // Enter must not come before the chosen path has arrived, or the alarm would be stored
        // without its playlist.
        QTRY_COMPARE(partOf<QLineEdit>(dialog, "playlistEdit")->text(),
                     QString("/music/gym mix.m3u"));
        press(Qt::Key_Return);
        // The list shows only the playlist's file name, while the saved section further down holds
        // the full path.
        QTRY_COMPARE(shownAlarms(), QStringList({"04:30 | Once on 2027-01-08 | Flight |  | on",
                                                 "06:30 | Mon Wed Fri | Gym | gym mix.m3u | on"}));
        QCOMPARE(set.dialogs.asked.back().filter,
                 QString("Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3"));

        // Enter in the list edits the chosen alarm; Escape leaves it as it was.
        QTRY_COMPARE(QApplication::focusWidget(), alarmTable());
        // Up leaves the top row, Flight, as the chosen one.
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        dialog = openedAlarmDialog();
        QVERIFY(dialog);
        // Selects the whole name so that typing replaces it.
        press(Qt::Key_A, Qt::ControlModifier);
        type("Flight home");
        press(Qt::Key_Escape);
        // Waits until the dialog is no longer a child of the setup window, so the next
        // openedAlarmDialog() cannot pick up the cancelled one.
        QTRY_VERIFY(!setupDialog()->findChild<AlarmDialog*>());
        QCOMPARE(shownAlarms().front(), QString("04:30 | Once on 2027-01-08 | Flight |  | on"));
        press(Qt::Key_Return);
        dialog = openedAlarmDialog();
        QVERIFY(dialog);
        press(Qt::Key_A, Qt::ControlModifier);
        type("Flight home");
        press(Qt::Key_Return);
        QTRY_COMPARE(shownAlarms().front(),
                     QString("04:30 | Once on 2027-01-08 | Flight home |  | on"));
        // Enter in the alarm dialog must end that dialog alone and not reach SAVE behind it.
        QVERIFY(setupDialog()->isVisible());

        // Space turns the chosen alarm off, Delete removes it.
        press(Qt::Key_Down);
        press(Qt::Key_Space);
        QCOMPARE(shownAlarms().back(), QString("06:30 | Mon Wed Fri | Gym | gym mix.m3u | off"));
        press(Qt::Key_Up);
        press(Qt::Key_Delete);
        QCOMPARE(shownAlarms(), QStringList({"06:30 | Mon Wed Fri | Gym | gym mix.m3u | off"}));

        press(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(!setupDialog()->isVisible());
        // Gym was the second row but is saved as [Alarm 1], because Flight is gone. Its "off"
        // becomes Enabled=0, and 06:30 becomes Hour=6 and Minute=30 without a leading zero.
        QVERIFY(ReadIni(set).endsWith("[Alarm 1]\r\nEnabled=0\r\nName=Gym\r\nHour=6\r\n"
                                      "Minute=30\r\nDays=Mon Wed Fri\r\n"
                                      "Playlist=/music/gym mix.m3u\r\n"));
    }

    void undoBringsBackTheSavedList() {
        Harness set;
        // The alarm is in the file before the program starts, so Undo has a saved state to return
        // to.
        set.WriteProgramFile("REVEILLO.INI",
                             "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n\r\n"
                             "[Alarm 1]\r\nEnabled=1\r\nName=Gym\r\nHour=6\r\nMinute=30\r\n"
                             "Days=Mon Wed Fri\r\nPlaylist=\r\n");
        Start(set);
        mainWindow()->onSetupClicked();
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        const QStringList saved = {"06:30 | Mon Wed Fri | Gym |  | on"};
        QCOMPARE(shownAlarms(), saved);
        alarmTable()->setFocus();
        // The list holds a single alarm, and Delete removes it without a row having been picked by
        // key or mouse.
        press(Qt::Key_Delete);
        QVERIFY(shownAlarms().isEmpty());
        press(Qt::Key_A, Qt::AltModifier);
        QVERIFY(openedAlarmDialog());
        type("Nap");
        press(Qt::Key_O, Qt::AltModifier);
        QVERIFY(checkedSoon(setupDialog()->findChild<AlarmDialog*>(), "onceRadio"));
        press(Qt::Key_Return);
        QTRY_COMPARE(shownAlarms().size(), 1);
        // Only the name is checked, because the test typed neither a time nor a date for this
        // alarm.
        QVERIFY(shownAlarms().front().contains("Nap"));

        // Undo has to reverse both changes at once: Gym comes back and Nap disappears.
        press(Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(shownAlarms(), saved);
        // With the list restored, no earlier choice of a row carries over, so there is nothing for
        // Edit to open.
        QVERIFY(!partOf<QPushButton>(setupDialog(), "editAlarmButton")->isEnabled());
        QVERIFY(setupDialog()->isVisible());
    }

    void unreadSectionIsNamed() {
        Harness set;
        // Hour=26 lies outside 0 to 23, which makes the section unreadable as an alarm.
        const QByteArray file = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n\r\n"
                                "[Alarm 1]\r\nEnabled=1\r\nHour=26\r\nMinute=0\r\nDays=Mon\r\n";
        set.WriteProgramFile("REVEILLO.INI", file);
        Start(set);
        mainWindow()->onSetupClicked();
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        // The section still gets a row, with placeholders for its time and "off" although the file
        // says Enabled=1.
        QCOMPARE(shownAlarms(), QStringList({"--:-- | Could not read [Alarm 1] |  |  | off"}));
        QVERIFY(partOf<QLabel>(setupDialog(), "unreadAlarmsLabel")->text().contains("[Alarm 1]"));
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        // SAVE must write the unread section back exactly as it was, bad hour included, so that
        // the user's entry is not lost.
        QVERIFY(
            ReadIni(set).contains("[Alarm 1]\r\nEnabled=1\r\nHour=26\r\nMinute=0\r\nDays=Mon\r\n"));
    }
};

QTEST_MAIN(TestSetupAlarms)
#include "test_setup_alarms.moc"
