// The setup window: first start, SAVE, OK, Undo, the Browse buttons, Start
// Minimized and the layout details that a user sees.
#include "fakes/fake_services.h"
#include "setup_controls.h"

#include "core/setting_ranges.h"
#include "core/volume.h"
#include "core/whole_file.h"
#include "windows/alarm_window.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// Looks a button up by object name, so a test can take the name from a table. findChild returns
// null for an unknown name and the caller clicks the result unchecked, so the names in the list
// below must match the window's.
QPushButton* Button(const QString& name) {
    return setupDialog()->findChild<QPushButton*>(name);
}

// The index is the day, 0 for Monday to 6 for Sunday. dayBrowseFillsItsOwnRow uses one index for
// this list and for DayPlaylists, so both must keep the same order.
const QStringList DayBrowseButtons{
    "mondayBrowseButton", "tuesdayBrowseButton",  "wednesdayBrowseButton", "thursdayBrowseButton",
    "fridayBrowseButton", "saturdayBrowseButton", "sundayBrowseButton"};
const QStringList DayPlaylists{
    "mondayPlaylistEdit", "tuesdayPlaylistEdit",  "wednesdayPlaylistEdit", "thursdayPlaylistEdit",
    "fridayPlaylistEdit", "saturdayPlaylistEdit", "sundayPlaylistEdit"};

} // namespace

// Lets a SettingRange be stored in a QTest table column, which keeps its values by meta type. The
// macro has to stand at global scope and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(SettingRange)

class TestSetup : public QObject {
    Q_OBJECT
  private slots:
    // The controls that show a number of the settings take its range, and its
    // default where no settings file says otherwise, from the one table in core.
    void controlsTakeTheSettingRanges_data() {
        QTest::addColumn<bool>("inMainWindow");
        QTest::addColumn<QString>("control");
        QTest::addColumn<SettingRange>("range");
        QTest::newRow("snooze") << false << "snoozeSpin" << kSnoozeMinutesRange;
        QTest::newRow("fade in") << false << "fadeSpin" << kFadeInSecondsRange;
        QTest::newRow("ring for") << false << "ringMinutesSpin" << kRingMinutesRange;
        QTest::newRow("Monday's hour") << false << "mondayHourSpin" << kAlarmHourRange;
        QTest::newRow("Sunday's minute") << false << "sundayMinuteSpin" << kAlarmMinuteRange;
        // The volume bars belong to the main window, so these rows set inMainWindow; the other
        // rows are looked up in the setup window.
        QTest::newRow("left volume") << true << "leftVolumeBar" << kVolumeRange;
        QTest::newRow("right volume") << true << "rightVolumeBar" << kVolumeRange;
    }
    void controlsTakeTheSettingRanges() {
        QFETCH(bool, inMainWindow);
        QFETCH(QString, control);
        QFETCH(SettingRange, range);
        Harness set;
        Start(set);
        // The two windows have different classes, and the conditional operator needs one common
        // type. The cast makes it QWidget*, to which the setup window then converts.
        QWidget* window = inMainWindow ? static_cast<QWidget*>(mainWindow()) : setupDialog();
        const QWidget* shown = partOf<QWidget>(window, control.toLatin1());
        // Reading the properties by name lets one test body serve spin boxes and scroll bars,
        // whose nearest common base, QWidget, has no minimum, maximum or value.
        QCOMPARE(shown->property("minimum").toInt(), range.min);
        QCOMPARE(shown->property("maximum").toInt(), range.max);
        // The default shows only because this test writes no settings file before Start; a stored
        // number would take its place.
        QCOMPARE(shown->property("value").toInt(), range.defaultValue);
    }

    void firstStartAsksForAPlayer() {
        Harness set;
        Start(set);
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());

        partOf<QPushButton>(setupDialog(), "saveButton")->click(); // SAVE
        // A failed QCOMPARE returns from the test, so the reads of shown[0] below are reached only
        // when exactly one message was recorded.
        QCOMPARE(set.messages.shown.size(), std::size_t{1});
        QCOMPARE(set.messages.shown[0].caption, QString("Error!"));
        QCOMPARE(set.messages.shown[0].text,
                 QString("You must specify a path for Winplay3 before exiting setup!"));
        QCOMPARE(set.messages.shown[0].flags, unsigned{MbIconInformation | MbOk});
        // The refused SAVE must not leave a partial settings file, and the window must stay open
        // for another try.
        QCOMPARE(ReadIni(set), QByteArray("<missing>"));
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());

        partOf<QPushButton>(setupDialog(), "okButton")->click(); // OK leaves with no player path
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        QCOMPARE(ReadIni(set), QByteArray("<missing>"));
    }

    void choosingAPlayerAndSaving() {
        Harness set;
        Start(set);
        // The answer has to be queued before the click, because the file dialog is asked and
        // answered while click() runs.
        set.dialogs.answers = {QString("/usr/bin/mpv")};
        partOf<QPushButton>(setupDialog(), "playerBrowseButton")->click();
        QCOMPARE(partOf<QLineEdit>(setupDialog(), "playerPathEdit")->text(),
                 QString("/usr/bin/mpv"));
        QCOMPARE(set.dialogs.asked.size(), std::size_t{1});
        const FileDialog& asked = set.dialogs.asked[0];
        QVERIFY(asked.executablesOnly);
        QVERIFY(asked.fileMustExist);
        QCOMPARE(asked.kind, FileDialog::Open);
        // An executable such as mpv has no extension to filter by, so the pattern admits every
        // name and executablesOnly does the narrowing.
        QCOMPARE(asked.filterPatterns(), QStringList{"*"});
        QVERIFY(asked.filterDescription().contains("Executable"));

        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        // Only the start of the file is compared: the section and the player path come first, with
        // CRLF line ends. What SAVE writes after them is left to other tests.
        QVERIFY(ReadIni(set).startsWith("[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"));
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    // OK keeps the changes in the controls without writing them; the clock
    // reads the controls, saved or not.
    void okLeavesUnsavedChangesInForce() {
        Harness set;
        const QString playlist = set.programDir.filePath("wake.m3u");
        set.WriteProgramFile("a.mp3", "\xFF\xFB\x90");
        set.WriteProgramFile("wake.m3u", "a.mp3\r\n");
        // The text is kept in a variable so that the file can be compared with it byte for byte
        // after OK. It enables Monday but gives no alarm time; the 07:30 below exists only in the
        // controls.
        const QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                               "[Playlists]\r\nMondayPlaylist=" +
                               playlist.toUtf8() + "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n";
        set.WriteProgramFile("REVEILLO.INI", ini);
        Start(set); // Monday 06:00:00
        // With a player path in the settings the setup window does not open by itself at the
        // start, so the test opens it as a user would.
        mainWindow()->onSetupClicked();
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->setValue(7);
        partOf<QSpinBox>(setupDialog(), "mondayMinuteSpin")->setValue(30);
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        QCOMPARE(ReadIni(set), ini);
        QVERIFY(mainWindow()->isEnabled());

        // Day 14 is the Monday the clock started on. The tick is called by hand, so the test need
        // not wait for the timer. An alarm at 07:30 proves that the time came from the unsaved
        // controls, since the file names none.
        set.clock.Set(14, 7, 30, 0);
        mainWindow()->onClockTimeout();
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        // The command is the player followed by the playlist. encodeName turns the path into the
        // bytes used for file names, the form in which the launcher receives it.
        QCOMPARE(
            set.launcher.started[0],
            (std::vector<std::string>{"/bin/true", QFile::encodeName(playlist).toStdString()}));
    }

    // A playlist whose name is not valid UTF-8 keeps its bytes through the setup window: the
    // alarm plays it and SAVE writes it back as it was. A playlist chosen since gives its own.
    void playlistNameKeepsItsBytes() {
        Harness set;
        const QByteArray folder = QFile::encodeName(set.programDir.path());
        // In UTF-8 the byte E9 opens a three-byte sequence, which the following dot cannot
        // continue, so decoding the name would lose the byte. The path is therefore built and
        // compared as a QByteArray, never as a QString.
        const QByteArray playlist = folder + "/caf\xE9.m3u"; // Latin-1, not UTF-8
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. It gives the playlist's one entry a file to name.
        QFile(set.programDir.filePath("a.mp3")).open(QIODevice::WriteOnly);
        // The path is passed as raw bytes in a std::string; a QString path could not carry the E9
        // byte.
        writeWholeFile(playlist.toStdString(), "a.mp3\r\n");
        const QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                               "[Playlists]\r\nMondayPlaylist=" +
                               playlist + "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n";
        set.WriteProgramFile("REVEILLO.INI", ini);
        Start(set); // Monday 06:00:00
        mainWindow()->onSetupClicked();
        // Changing another control makes SAVE write something new while the playlist field stays
        // untouched, which is the case where its original bytes must come through. The minute
        // stays at its default of 0, hence the alarm at 07:00 below.
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->setValue(7);
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY2(ReadIni(set).contains("MondayPlaylist=" + playlist + "\r\n"), ReadIni(set));

        set.clock.Set(14, 7, 0, 0);
        mainWindow()->onClockTimeout();
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        QCOMPARE(set.launcher.started[0].back(), playlist.toStdString());

        // SAVE closed the window, so it is opened again. The new choice must now win over the
        // bytes kept from the settings file.
        mainWindow()->onSetupClicked();
        set.dialogs.answers = {QString("/music/x.m3u")};
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY(ReadIni(set).contains("MondayPlaylist=/music/x.m3u\r\n"));
    }

    void undoBringsBackTheSavedValues() {
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[Alarms Time]\r\nMonday Hour=6\r\n"
                                             "[LastTimeInfos]\r\nVolume Bar L=10\r\n"
                                             "Volume Bar R=20\r\n");
        Start(set);
        mainWindow()->onSetupClicked();
        partOf<QScrollBar>(mainWindow(), "leftVolumeBar")->setValue(50);
        partOf<QScrollBar>(mainWindow(), "rightVolumeBar")->setValue(60);
        // Emptying the inner line edit imitates a user who deletes the number. The box then reads
        // as 0, and Undo has to restore the shown text as well as the value, so the check below
        // compares the text "06".
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->findChild<QLineEdit*>()->clear();
        QCOMPARE(spinValue(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")), 0);
        partOf<QCheckBox>(setupDialog(), "mondayCheck")->setChecked(true);
        set.dialogs.answers = {QString("/music/x.m3u")};
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        // Moving the bars above also reached the mixer. Clearing the record here leaves only the
        // calls that Undo makes.
        set.mixer.volumes.clear();

        partOf<QPushButton>(setupDialog(), "undoButton")->click();
        QCOMPARE(ValueOf("leftVolumeBar"), QString("10"));
        QCOMPARE(ValueOf("rightVolumeBar"), QString("20"));
        // Each bar that moves sends both channels. Undo sets the left bar first, while the right
        // one is still at 60, giving (10, 60); restoring the right bar then gives (10, 20).
        // Swapping the two steps would change the first word to (50, 20).
        QCOMPARE(set.mixer.volumes,
                 (std::vector<std::uint32_t>{volumeWord(10, 60), volumeWord(10, 20)}));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->text(), QString("06"));
        QCOMPARE(ValueOf("mondayCheck"), QString("0"));
        // The settings file names no playlist for Monday, so the saved value that Undo returns to
        // is an empty field.
        QCOMPARE(ValueOf("mondayPlaylistEdit"), QString());
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    void dayBrowseFillsItsOwnRow_data() {
        QTest::addColumn<int>("day");
        for (int i = 0; i < DayBrowseButtons.size(); ++i)
            QTest::newRow(qPrintable(DayBrowseButtons[i])) << i;
    }
    void dayBrowseFillsItsOwnRow() {
        QFETCH(int, day);
        Harness set;
        set.WritePlayerSettings();
        set.services.musicDir = "/music";
        Start(set);
        // The name contains the row's own control, for instance /music/wednesdayPlaylistEdit.m3u
        // for day 2, so each day gets a different path. The loop below then checks all seven rows:
        // the chosen one is filled and the others are still empty.
        const QString chosen = "/music/" + DayPlaylists[day] + ".m3u";
        set.dialogs.answers = {chosen};
        Button(DayBrowseButtons[day])->click();
        for (int i = 0; i < DayPlaylists.size(); ++i)
            QCOMPARE(ValueOf(DayPlaylists[i]), i == day ? chosen : QString());
        QCOMPARE(set.dialogs.asked.size(), std::size_t{1});
        const FileDialog& asked = set.dialogs.asked[0];
        QCOMPARE(asked.filter, QString("Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3"));
        QCOMPARE(asked.defaultExt, QString("m3u"));
        QVERIFY(asked.fileMustExist);
        QCOMPARE(asked.initialDir, QString("/music"));
    }

    // A day's Browse opens on that day's playlist in its folder; a day with
    // none, or whose folder is gone, starts in the Music folder, whatever
    // another day chose before.
    void browseStartsInTheRowsFolder_data() {
        QTest::addColumn<QString>("playlist"); // relative to a temporary folder
        // The Music folder lies in a temporary folder whose path is known only at run time, so the
        // table holds the mark "<music>" and the test body replaces it.
        QTest::addColumn<QString>("startDir");
        QTest::addColumn<QString>("startName");
        QTest::newRow("the row's folder") << "lists/wake.m3u"
                                          << "lists"
                                          << "lists/wake.m3u";
        QTest::newRow("an mp3 file in a folder not yet made") << "gone/song.mp3"
                                                              << "<music>"
                                                              << "";
        QTest::newRow("no playlist") << ""
                                     << "<music>"
                                     << "";
    }
    void browseStartsInTheRowsFolder() {
        QFETCH(QString, playlist);
        QFETCH(QString, startDir);
        QFETCH(QString, startName);
        QTemporaryDir root;
        QDir(root.path()).mkpath("lists");
        QDir(root.path()).mkpath("other");
        Harness set;
        set.WritePlayerSettings();
        set.services.musicDir = root.filePath("Music");
        Start(set);
        // One answer for each click, in order: Friday chooses a file in another existing folder,
        // then Monday's dialog is cancelled with nullopt. Friday's choice is there to show that
        // its folder does not carry over to Monday.
        set.dialogs.answers = {root.filePath("other/friday.m3u"), std::nullopt};
        partOf<QPushButton>(setupDialog(), "fridayBrowseButton")->click();
        // The empty case is handled apart because filePath("") gives the temporary folder itself,
        // which would count as a playlist.
        SetValueOf("mondayPlaylistEdit", playlist.isEmpty() ? "" : root.filePath(playlist));
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        QCOMPARE(set.dialogs.asked.size(), std::size_t{2});
        const FileDialog& asked = set.dialogs.asked[1];
        QCOMPARE(asked.initialDir,
                 startDir == "<music>" ? set.services.musicDir : root.filePath(startDir));
        QCOMPARE(asked.fileName, startName.isEmpty() ? "" : root.filePath(startName));
        // Friday's row had no playlist when its dialog opened, so the first request also began in
        // the Music folder.
        QCOMPARE(set.dialogs.asked[0].initialDir, set.services.musicDir);
    }

    // Hours and minutes show as a clock does; a typed "7" is the value 7.
    void timesShowTwoDigits() {
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[Alarms Time]\r\nMonday Hour=7\r\n"
                                             "Monday Mins=5\r\nSunday Hour=23\r\n"
                                             "Sunday Mins=59\r\n");
        Start(set);
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->text(), QString("07"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "mondayMinuteSpin")->text(), QString("05"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "sundayHourSpin")->text(), QString("23"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "sundayMinuteSpin")->text(), QString("59"));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "tuesdayMinuteSpin")->text(), QString("00"));
        auto* minute = partOf<QSpinBox>(setupDialog(), "fridayMinuteSpin");
        // Selecting the text first makes the key replace the "00" in the box instead of being
        // added to it.
        minute->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(minute, "7");
        QCOMPARE(minute->value(), 7);
        QCOMPARE(ValueOf("fridayMinuteSpin"), QString("7"));
        // Stepping from 7 to 8 makes the box write its text anew, and the leading zero appears.
        minute->stepUp();
        QCOMPARE(minute->text(), QString("08"));
    }

    // Test alarm rings the row that holds or last held the focus, else
    // today's (Monday), and its tooltip says which.
    void testAlarmRingsTheFocusedRow_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("row");
        // The text the program shows for the day, compared letter for letter with the tooltip and
        // the alarm window. The row column is separate because it holds the prefix of the control
        // names.
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        QTest::newRow("no row yet: today's") << ""
                                             << "monday"
                                             << "Monday"
                                             << "06:15";
        QTest::newRow("a minute box") << "wednesdayMinuteSpin"
                                      << "wednesday"
                                      << "Wednesday"
                                      << "08:45";
        // The settings in the test body give no time for Tuesday or Saturday, so those rows expect
        // the default of 12:00.
        QTest::newRow("a Browse button") << "tuesdayBrowseButton"
                                         << "tuesday"
                                         << "Thuesday"
                                         << "12:00";
        QTest::newRow("a check box") << "saturdayCheck"
                                     << "saturday"
                                     << "Saterday"
                                     << "12:00";
    }
    void testAlarmRingsTheFocusedRow() {
        QFETCH(QString, focused);
        QFETCH(QString, row);
        QFETCH(QString, day);
        QFETCH(QString, time);
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[Alarms Time]\r\nMonday Hour=6\r\n"
                                             "Monday Mins=15\r\nWednesday Hour=8\r\n"
                                             "Wednesday Mins=45\r\n");
        set.WriteProgramFile(day + ".mp3", "\xFF\xFB\x90");
        Start(set);
        mainWindow()->onSetupClicked();
        // A widget receives the focus only while its window is active; without this wait the
        // setFocus calls below might not register with the row.
        QVERIFY(QTest::qWaitForWindowActive(setupDialog()));
        SetValueOf(row + "PlaylistEdit", set.programDir.filePath(day + ".mp3"));
        if (!focused.isEmpty()) { // worked in the row, then moved on
            partOf<QWidget>(setupDialog(), focused.toLatin1())->setFocus(Qt::TabFocusReason);
            // The OK button belongs to no day, so the row has to be remembered after the focus has
            // left it.
            partOf<QWidget>(setupDialog(), "okButton")->setFocus(Qt::TabFocusReason);
        }
        auto* test = partOf<QPushButton>(setupDialog(), "testAlarmButton");
        QCOMPARE(test->toolTip(), "Rings " + day + "'s alarm now, to check the sound");
        test->click();
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(set.launcher.started[0][1]),
                 set.programDir.filePath(day + ".mp3"));
        AlarmWindow* alarm = findWindow<AlarmWindow>();
        QCOMPARE(partOf<QLabel>(alarm, "dayLabel")->text(), day);
        QCOMPARE(partOf<QLabel>(alarm, "timeLabel")->text(), time);
        QCOMPARE(partOf<QLabel>(alarm, "playlistLabel")->text(), day + ".mp3");
    }

    void browseCancelKeepsAndSecondChoiceReplaces() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
        // The answers are used in the order of the clicks: Monday, Tuesday (cancelled), Monday
        // again, then the player (cancelled). Adding or moving a click shifts every later answer.
        set.dialogs.answers = {QString("/m/first.m3u"), std::nullopt, QString("/m/second.mp3"),
                               std::nullopt};
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        partOf<QPushButton>(setupDialog(), "tuesdayBrowseButton")->click(); // cancelled
        QCOMPARE(ValueOf("mondayPlaylistEdit"), QString("/m/first.m3u"));
        QCOMPARE(ValueOf("tuesdayPlaylistEdit"), QString());
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        QCOMPARE(ValueOf("mondayPlaylistEdit"), QString("/m/second.mp3"));
        partOf<QPushButton>(setupDialog(), "playerBrowseButton")->click(); // cancelled
        QCOMPARE(ValueOf("playerPathEdit"), QString("/bin/true"));
    }

    void startMinimized_data() {
        QTest::addColumn<bool>("playerSet");
        QTest::newRow("player set") << true;
        QTest::newRow("no player") << false;
    }
    void startMinimized() {
        QFETCH(bool, playerSet);
        Harness set;
        // The QByteArray makes the + join text, since two char pointers cannot be added. Without a
        // player the file still exists and asks for a minimized start, which differs from having
        // no settings at all.
        set.WriteProgramFile(
            "REVEILLO.INI",
            QByteArray(playerSet ? "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n" : "") +
                "[LastTimeInfos]\r\nStart Minimized=1\r\n");
        Start(set);
        QVERIFY(mainWindow()->isMinimized());
        QCOMPARE(mainWindow()->isEnabled(), playerSet);
        QCOMPARE(setupDialog()->isVisible(), !playerSet);
        // With no player the setup window opens and the main window is disabled, yet the wish to
        // start minimized still holds for both windows.
        QCOMPARE(setupDialog()->isMinimized(), !playerSet);
    }

    void startNotMinimized() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
        QVERIFY(!mainWindow()->isMinimized());
    }

    // The captions are not cut off with the desktop font, the spin boxes have
    // room for two digits, and the buttons carry their standard pictures.
    void layout() {
        Harness set;
        Start(set);
        for (const char* name :
             {"mondayCheck", "tuesdayCheck", "wednesdayCheck", "thursdayCheck", "fridayCheck",
              "saturdayCheck", "sundayCheck", "startMinimizedCheck"}) {
            auto* box = setupDialog()->findChild<QCheckBox*>(name);
            // The option is filled by hand from the widget's state and caption so that the style
            // can be asked where the caption begins, to the right of the check mark. If that is at
            // 20 and the caption is 60 wide, the box must be at least 80 wide.
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(contents.left() + box->fontMetrics().horizontalAdvance(box->text()) <=
                         box->width(),
                     name);
        }
        // The pattern picks the hour and minute boxes of the days by the end of their names.
        // ringMinutesSpin does not match, because an "s" stands between "Minute" and "Spin".
        for (QSpinBox* spin :
             setupDialog()->findChildren<QSpinBox*>(QRegularExpression("(Hour|Minute)Spin$"))) {
            QCOMPARE(spin->size(), QSize(41, 22));
            // The line edit is what the step buttons leave of the width, so its own width is
            // measured, not that of the whole box.
            QVERIFY(spin->findChild<QLineEdit*>()->width() >=
                    spin->fontMetrics().horizontalAdvance("59"));
        }
        for (QPushButton* b : {partOf<QPushButton>(setupDialog(), "undoButton"),
                               partOf<QPushButton>(setupDialog(), "okButton"),
                               partOf<QPushButton>(setupDialog(), "saveButton")})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        // As the default button, OK is what Enter presses in the dialog, so Enter closes the
        // window without writing the settings.
        QVERIFY(partOf<QPushButton>(setupDialog(), "okButton")->isDefault());
    }
};

// QTEST_MAIN creates the QApplication that widgets need before any of them is built.
QTEST_MAIN(TestSetup)
#include "test_setup.moc"
