// The setup window, the tag editor and the about window are built after the
// main window's first frame. Until then the alarm reads the settings as
// loaded, exactly as the setup window's controls would show them; opened at
// once, or found later, the windows show what they always showed.
#include "fakes/fake_services.h"
#include "tag_editor_fixture.h"

#include "alarm/alarm_engine.h"
#include "alarm/alarm_session.h"
#include "app/setup_alarm_schedule.h"
#include "core/profile_file.h"
#include "core/settings.h"
#include "texts/fs_name.h"

#include <QtTest>

namespace {

const QByteArray kPlayerAndTimes = "[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"
                                   "Snooze Minutes=4\r\nFade In Seconds=20\r\nRing Minutes=7\r\n";

// Monday (the clock's day) at 07:00, playing `playlist`.
QByteArray mondayAlarm(const QByteArray& playlist) {
    return "[Playlists]\r\nMondayPlaylist=" + playlist +
           "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n"
           "[Alarms Time]\r\nMonday Hour=7\r\nMonday Mins=0\r\n";
}

QByteArray listedAlarm(const QByteArray& playlist) {
    return "[Alarm 1]\r\nEnabled=1\r\nName=Gym\r\nHour=7\r\nMinute=0\r\n"
           "Days=Mon Wed Fri\r\nPlaylist=" +
           playlist + "\r\n";
}

Settings settingsIn(const Harness& set) {
    return readSettings(ProfileFile::load(fileNameBytes(set.services.settingsFile)));
}

} // namespace

class TestLaterWindows : public QObject {
    Q_OBJECT

  private slots:
    // The schedule over the settings as loaded and over a setup window that
    // shows them agree in every value the alarm reads, also where the file
    // holds what the boxes cannot show.
    void scheduleReadsSettingsAsTheSetupWindowShowsThem_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no settings file") << QByteArray();
        QTest::newRow("a day row and the times")
            << kPlayerAndTimes + mondayAlarm("/music/wake.mp3");
        QTest::newRow("a playlist name that is not UTF-8")
            << kPlayerAndTimes + mondayAlarm("/music/r\xe9veil.mp3");
        QTest::newRow("hour and minute out of range")
            << kPlayerAndTimes + "[Alarms Enabled]\r\nFridayEnabled=1\r\nSaterdayEnabled=1\r\n"
                                 "[Alarms Time]\r\nFriday Hour=31\r\nFriday Mins=75\r\n"
                                 "Saterday Hour=-4\r\nSaterday Mins=-1\r\n";
        QTest::newRow("snooze, fade and ring out of range")
            << QByteArray("[Reveillo v1.0]\r\nSnooze Minutes=0\r\nFade In Seconds=9999\r\n"
                          "Ring Minutes=500\r\n");
        QTest::newRow("listed alarms") << kPlayerAndTimes + listedAlarm("/music/gym.mp3") +
                                              "[Alarm 2]\r\nEnabled=0\r\nName=Flight\r\nHour=4\r\n"
                                              "Minute=30\r\nDate=2026-12-18\r\nPlaylist=x\r\n";
    }
    void scheduleReadsSettingsAsTheSetupWindowShowsThem() {
        QFETCH(QByteArray, file);
        Harness set;
        if (!file.isEmpty())
            set.WriteProgramFile("REVEILLO.INI", file);
        const Settings loaded = settingsIn(set);
        MainWindow main(set.services);
        main.apply(loaded);
        SetupDialog setup(set.services);
        setup.apply(loaded);
        const SetupAlarmSchedule fromFile(loaded, main);
        SetupAlarmSchedule fromWindow(loaded, main);
        fromWindow.readFrom(setup);
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const AlarmRow expected = fromWindow.row(weekday);
            const AlarmRow row = fromFile.row(weekday);
            QCOMPARE(row.enabled, expected.enabled);
            QCOMPARE(row.hour, expected.hour);
            QCOMPARE(row.minute, expected.minute);
            const AlarmSetup expectedSetup = fromWindow.setup(weekday);
            const AlarmSetup alarm = fromFile.setup(weekday);
            QCOMPARE(alarm.playerPath, expectedSetup.playerPath);
            QCOMPARE(alarm.playlistPath, expectedSetup.playlistPath);
            QCOMPARE(alarm.snoozeMinutes, expectedSetup.snoozeMinutes);
            QCOMPARE(alarm.fadeSeconds, expectedSetup.fadeSeconds);
            QCOMPARE(alarm.ringMinutes, expectedSetup.ringMinutes);
            QCOMPARE(alarm.volume, expectedSetup.volume);
        }
        QVERIFY(fromFile.alarms() == fromWindow.alarms());
    }

    // An alarm due within the first second rings from the settings file
    // before the setup window exists, with the file's player, playlist and
    // times; the setup window built afterwards shows the same alarm.
    void alarmDueAtStartRingsBeforeTheSetupWindow_data() {
        QTest::addColumn<bool>("listed");
        QTest::newRow("day row") << false;
        QTest::newRow("listed alarm") << true;
    }
    void alarmDueAtStartRingsBeforeTheSetupWindow() {
        QFETCH(bool, listed);
        QTemporaryDir music;
        const QByteArray playlist = QFile::encodeName(music.filePath("réveil.mp3"));
        QFile song(QFile::decodeName(playlist));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", kPlayerAndTimes + (listed ? listedAlarm(playlist)
                                                                       : mondayAlarm(playlist)));
        set.WriteReadme();
        set.clock.Set(14, 6, 59, 59, 500);
        set.Create();
        QVERIFY(existingWindow<SetupDialog>() == nullptr);
        mainWindow()->onClockTimeout();
        set.clock.Advance(1000);
        mainWindow()->onClockTimeout();
        QVERIFY(existingWindow<SetupDialog>() == nullptr);
        QCOMPARE(set.launcher.started.size(), std::size_t(1));
        QCOMPARE(set.launcher.started.front().front(), std::string("/usr/bin/mpv"));
        QCOMPARE(set.launcher.started.front().back(), playlist.toStdString());
        const AlarmSession* session = set.windowSet->alarmEngine().session();
        QVERIFY(session != nullptr);
        QCOMPARE(session->setup().snoozeMinutes, 4);
        QCOMPARE(session->setup().ringMinutes, 7);
        QCOMPARE(session->setup().fadeSeconds, 20);
        // Built now, the setup window takes over with the same values.
        const QString before = set.windowSet->alarmEngine().nextAlarmText(set.clock.now());
        SetupDialog* setup = findWindow<SetupDialog>();
        QCOMPARE(set.windowSet->alarmEngine().nextAlarmText(set.clock.now()), before);
        QVERIFY(!partOf<QLabel>(setup, "notSavedLabel")->isVisibleTo(setup));
    }

    // Setup clicked at once, before the first frame, or after it: the window
    // shows the file's values, nothing unsaved.
    void setupShowsTheFile_data() {
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("clicked before the first frame") << true;
        QTest::newRow("clicked after the first frame") << false;
    }
    void setupShowsTheFile() {
        QFETCH(bool, atOnce);
        Harness set;
        set.WriteProgramFile("REVEILLO.INI",
                             kPlayerAndTimes + "Close To Tray=0\r\nWake Computer=0\r\n" +
                                 mondayAlarm("/music/wake.mp3") + listedAlarm("/music/gym.mp3"));
        set.WriteReadme();
        set.Create();
        if (!atOnce)
            findWindow<SetupDialog>();
        partOf<QPushButton>(mainWindow(), "setupButton")->click();
        SetupDialog* setup = findWindow<SetupDialog>();
        QVERIFY(setup->isVisible());
        const Settings expected = settingsIn(set);
        Settings shown = expected;
        setup->collect(shown);
        QVERIFY(shown == expected);
        QCOMPARE(setup->keepRunningChoice(), std::optional<bool>(false));
        QVERIFY(!partOf<QLabel>(setup, "notSavedLabel")->isVisibleTo(setup));
    }

    // INFO clicked at once shows the release notes beside the program.
    void infoShowsTheReleaseNotesAtOnce() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteProgramFile("README.RTF", "{\\rtf1 Notes of this release}");
        set.Create();
        QVERIFY(existingWindow<AboutDialog>() == nullptr);
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        AboutDialog* about = findWindow<AboutDialog>();
        QVERIFY(about->isVisible());
        QCOMPARE(partOf<QTextEdit>(about, "releaseNotesView")->toPlainText(),
                 QString("Notes of this release"));
        QVERIFY(set.messages.shown.empty());
    }

    // Edit Tag clicked at once shows the selected file's tag.
    void editTagShowsTheTagAtOnce() {
        QTemporaryDir music;
        QFile song(music.filePath("song.mp3"));
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.write(Song + Block("Morning", "Band"));
        song.close();
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        FileListBox* files = partOf<FileListBox>(mainWindow(), "fileList");
        partOf<DirectoryListBox>(mainWindow(), "directoryList")->setDirectory(music.path());
        files->selectRow(files->findRow("song.mp3"));
        mainWindow()->onClockTimeout();
        QVERIFY(existingWindow<TagEditor>() == nullptr);
        partOf<QPushButton>(mainWindow(), "editTagButton")->click();
        TagEditor* editor = findWindow<TagEditor>();
        QVERIFY(editor->isVisible());
        QCOMPARE(partOf<QLineEdit>(editor, "titleEdit")->text(), QString("Morning"));
        QCOMPARE(partOf<QLineEdit>(editor, "artistEdit")->text(), QString("Band"));
    }

    // A first start without a player shows the setup window at once, before
    // the event loop runs.
    void firstStartWithoutPlayerShowsSetupAtOnce() {
        Harness set;
        set.WriteReadme();
        set.Create();
        SetupDialog* setup = existingWindow<SetupDialog>();
        QVERIFY(setup != nullptr);
        QVERIFY(setup->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
    }
};

QTEST_MAIN(TestLaterWindows)
#include "test_later_windows.moc"
