// The settings file "REVEILLO.INI": what a load puts into the controls, what a
// save writes, and a save that fails.
#include "fakes/fake_services.h"
#include "setup_controls.h"

#include "core/profile_file.h"
#include "core/volume.h"
#include "core/whole_file.h"
#include "texts/app_title.h"

#include <QDir>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets the expected volume words travel through a data column of volumeBarsSetTheOutputVolume.
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

namespace {

// The directory list's starting directory, as it shows it.
QString StartDirectory() {
    // Worked out anew at each call, so it follows the process's current directory. The tests
    // compare it with the text of the directory list, hence the cleaned form.
    return QDir::cleanPath(QDir::currentPath());
}

} // namespace

// While it lives, a file cannot grow past 100 bytes, as on a full disk: a write past the
// limit fails with EFBIG instead of ending the process.
class SmallFileLimit {
  public:
    // The order matters: the old signal action and limit are saved first, then SIGXFSZ is ignored,
    // and only then is the limit lowered. With the signal at its default action, a write past the
    // limit would end the test process instead of returning an error.
    SmallFileLimit() {
        ::sigaction(SIGXFSZ, nullptr, &previousAction_);
        ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
        // The word struct is required here, because sigaction is also the name of a function.
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignore, nullptr);
        // Lowers the soft limit only. The hard limit keeps its value, since a process without
        // privileges could not raise it again in the destructor.
        const struct rlimit small = {100, previousLimit_.rlim_max};
        // Stops the whole run, because without the limit the save would succeed and the test would
        // report a misleading failure.
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0)
            qFatal("cannot limit the file size");
    }
    // Undone in reverse: the limit goes up before the signal gets its old action back, so there is
    // no moment at which a long write could raise a deadly SIGXFSZ.
    ~SmallFileLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
        ::sigaction(SIGXFSZ, &previousAction_, nullptr);
    }
    // A copy would restore the process's settings a second time, at the end of its own life. This
    // is also why the optional in failedSaveLeavesTheOldFile builds its guard in place.
    SmallFileLimit(const SmallFileLimit&) = delete;
    SmallFileLimit& operator=(const SmallFileLimit&) = delete;

  private:
    // The state found at construction, kept for the destructor.
    struct sigaction previousAction_ = {};
    struct rlimit previousLimit_ = {};
};

// The tests share one pattern: make a Harness, write REVEILLO.INI if the case needs one, and only
// then call Start, which loads it into the controls. A file written after Start is not seen until
// the next load. Controls are reached by object name, through ValueOf and SetValueOf or partOf.
class TestSettings : public QObject {
    Q_OBJECT
  private slots:
    void noFileGivesEveryDefault() {
        Harness set;
        Start(set);
        for (const SettingsKey& k : AllKeys(StartDirectory())) {
            // The directory list has no fixed default; it depends on where the test is run, so the
            // table's initial value is not used for it.
            const QString expected = k.control == "directoryList" ? StartDirectory() : k.initial;
            QCOMPARE(ValueOf(k.control), expected);
        }
        QVERIFY(set.mixer.volumes.empty()); // the bars did not move
        // Without a player path the program opens in its setup window and keeps the main window
        // disabled. Tests that need the main window first therefore store a path.
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
        QVERIFY(!setupDialog()->isMinimized() && !mainWindow()->isMinimized());
        QVERIFY(set.messages.shown.empty());
    }

    void loadsEveryKeyIntoItsControl() {
        Harness set;
        // The directory handed over has to exist, as the list does not move to one that is
        // missing; see lastPlaylistDir.
        const std::vector<SettingsKey> keys = AllKeys(set.cacheDir.path());
        set.WriteProgramFile("REVEILLO.INI", FileOf(keys));
        Start(set);
        for (const SettingsKey& k : keys)
            QVERIFY2(ValueOf(k.control) == k.value, qPrintable(k.key + ": " + ValueOf(k.control)));
        // A player path is set: the setup window stays hidden.
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
    }

    void loadsOneValue_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        // Expected values are read as UTF-8 because one of them is a path with accents; control
        // names are plain ASCII.
        const auto add = [](const char* name, const QByteArray& ini, const char* control,
                            const char* expected) {
            QTest::newRow(name) << ini << QString(control) << QString::fromUtf8(expected);
        };
        const QByteArray time = "[Alarms Time]\r\n";
        const QByteArray enabled = "[Alarms Enabled]\r\n";
        const QByteArray last = "[LastTimeInfos]\r\n";
        // A number out of range is moved to the nearest limit, 30 to 23 and -4 to 0, while text
        // that is not wholly a number gives the default, 12. So "7abc" counts as no number and
        // does not load as 7.
        add("hour above range", time + "Monday Hour=30", "mondayHourSpin", "23");
        add("hour below range", time + "Monday Hour=-4", "mondayHourSpin", "0");
        add("hour not a number", time + "Monday Hour=abc", "mondayHourSpin", "12");
        add("hour half a number", time + "Monday Hour=7abc", "mondayHourSpin", "12");
        // The same rules with the range 0 to 59, but the default for minutes is 0.
        add("minutes above range", time + "Monday Mins=75", "mondayMinuteSpin", "59");
        add("minutes not a number", time + "Sunday Mins=x", "sundayMinuteSpin", "0");
        // Any number but 0 ticks the box, as 2 does here; "yes" is no number and leaves it
        // unticked.
        add("enabled 2", enabled + "MondayEnabled=2", "mondayCheck", "1");
        add("enabled yes", enabled + "MondayEnabled=yes", "mondayCheck", "0");
        add("enabled 0", enabled + "SundayEnabled=0", "sundayCheck", "0");
        // The bars run from 0 to 65, so 100 stops at 65 and -5 at 0.
        add("volume above range", last + "Volume Bar L=100", "leftVolumeBar", "65");
        add("volume below range", last + "Volume Bar R=-5", "rightVolumeBar", "0");
        add("start minimized", last + "start minimized=1", "startMinimizedCheck", "1");
        // Section and key names match in any mix of cases. The key is spelled "thuesday" although
        // the control is tuesdayHourSpin: correcting the key's spelling would lose the values in
        // existing files.
        add("names in other case", QByteArray("[ALARMS time]\r\nthuesday HOUR=7"),
            "tuesdayHourSpin", "7");
        // Blanks and tabs are dropped inside the brackets, around the key and around the value.
        add("blanks around names and value", QByteArray("[ Alarms Time ]\r\n\tFriday Hour \t= 6 "),
            "fridayHourSpin", "6");
        // The blanks outside the quotes go first, then the pair of quotes; the blanks within the
        // quotes belong to the value and stay.
        add("quoted value with blanks inside",
            QByteArray("[Playlists]\r\nSaterdayPlaylist = \" /m/a b.m3u \" "),
            "saturdayPlaylistEdit", " /m/a b.m3u ");
        // Only the first "=" separates key from value, so the path keeps its own.
        add("value holding =", QByteArray("[Reveillo v1.0]\nWinplay3Location=/opt/a=b/wp"),
            "playerPathEdit", "/opt/a=b/wp");
        add("UTF-8 path, LF line ends",
            QByteArray("[Playlists]\nMondayPlaylist=/música/réveil.m3u\n"), "mondayPlaylistEdit",
            "/música/réveil.m3u");
        // The search ends with the first section of that name, which holds just x. Monday Hour=5
        // in the second one is not found, and the default 12 is shown.
        add("second section of a name is not read",
            QByteArray("[Alarms Time]\r\nx=1\r\n[Alarms Time]\r\nMonday Hour=5"), "mondayHourSpin",
            "12");
    }
    void loadsOneValue() {
        QFETCH(QByteArray, ini);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", ini);
        Start(set);
        QCOMPARE(ValueOf(control), expected);
    }

    void lastPlaylistDir_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("moves");
        QTest::newRow("existing directory") << "cache" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no longer there") << "/no/such/directory/here" << false;
        QTest::newRow("a file, not a directory") << "file" << false;
    }
    void lastPlaylistDir() {
        QFETCH(QString, stored);
        QFETCH(bool, moves);
        Harness set;
        // "cache" and "file" are placeholders: the harness's directories do not exist yet when the
        // data rows are made, so the real paths are filled in here.
        if (stored == "cache")
            stored = set.cacheDir.path();
        if (stored == "file")
            stored = set.programDir.filePath("README.RTF");
        set.WriteProgramFile("REVEILLO.INI",
                             "[LastTimeInfos]\r\nLastPlaylistDir=" + stored.toUtf8() + "\r\n");
        Start(set);
        // A stored directory that cannot be used leaves the list where it started, rather than
        // empty or on the bad path.
        QCOMPARE(ValueOf("directoryList"), moves ? stored : StartDirectory());
    }

    // Left before right, and the volume handler only for a bar that moves.
    void volumeBarsSetTheOutputVolume_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<std::vector<std::uint32_t>>("volumes");
        // Both bars start at 35. Left goes to 65, the limit for 100, while right is still at 35,
        // which gives (65, 35); then right goes to 20, which gives (65, 20). Loading right first
        // would give (35, 20) as the first word.
        QTest::newRow("both move")
            << QByteArray("Volume Bar L=100\r\nVolume Bar R=20")
            << std::vector<std::uint32_t>{volumeWord(65, 35), volumeWord(65, 20)};
        // Left is set to the 35 it already has, so it sends nothing, and only the move of right to
        // 0 is heard.
        QTest::newRow("right only") << QByteArray("Volume Bar L=35\r\nVolume Bar R=0")
                                    << std::vector<std::uint32_t>{volumeWord(35, 0)};
        QTest::newRow("neither moves")
            << QByteArray("Volume Bar R=35") << std::vector<std::uint32_t>{};
    }
    void volumeBarsSetTheOutputVolume() {
        QFETCH(QByteArray, ini);
        QFETCH(std::vector<std::uint32_t>, volumes);
        Harness set;
        set.WriteProgramFile("REVEILLO.INI", "[LastTimeInfos]\r\n" + ini + "\r\n");
        Start(set);
        // Compares the whole sequence, so an extra, missing or swapped call fails even if the
        // final volume is right.
        QCOMPARE(set.mixer.volumes, volumes);
    }

    void saveWritesEveryKeyInOrder() {
        Harness set;
        Start(set);
        const std::vector<SettingsKey> keys = AllKeys(set.cacheDir.path());
        // The controls are filled by hand and not from a file, so the result shows what a save
        // alone makes when there is nothing to keep.
        for (const SettingsKey& k : keys)
            SetValueOf(k.control, k.value);
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        // Compared byte for byte: the order of sections and keys and the line ends count too.
        QCOMPARE(ReadIni(set), FileOf(keys));
        QVERIFY(set.messages.shown.empty());
    }

    void saveWritesWhatTheControlsHold() {
        Harness set;
        // The bar turns 100 into 65 at loading, and the save must write that 65, not the text it
        // once read.
        set.WriteProgramFile("REVEILLO.INI", "[LastTimeInfos]\r\nVolume Bar L=100\r\n");
        Start(set);
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText("/bin/true");
        // An emptied spin box is written as 0.
        partOf<QSpinBox>(setupDialog(), "sundayHourSpin")->findChild<QLineEdit*>()->clear();
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        // Read back through ProfileFile, because only single values matter here and not the
        // layout.
        const ProfileFile saved = ProfileFile::fromText(ReadIni(set).toStdString());
        QCOMPARE(saved.readValue("LastTimeInfos", "Volume Bar L"),
                 std::optional<std::string>("65"));
        // An emptied hour must become 0, not the hour's default; Monday, left untouched, shows
        // that default as 12.
        QCOMPARE(saved.readValue("Alarms Time", "Sunday Hour"), std::optional<std::string>("0"));
        QCOMPARE(saved.readValue("Alarms Time", "Monday Hour"), std::optional<std::string>("12"));
        QCOMPARE(saved.readValue("LastTimeInfos", "LastPlaylistDir"),
                 std::optional<std::string>(StartDirectory().toStdString()));
    }

    void saveKeepsLinesAddedByHand() {
        Harness set;
        const QByteArray byHand = ";my alarm clock\r\n"
                                  "[REVEILLO V1.0]\r\n"
                                  "winplay3location = /old/player\r\n"
                                  "MyKey=mine\r\n"
                                  "\r\n"
                                  "[Mine]\r\n"
                                  "x = 1\r\n"
                                  "# not a comment\r\n"
                                  "\r\n"
                                  "[Playlists]\r\n"
                                  "ThuesdayPlaylist=/t.m3u\r\n";
        // The file mixes what a save has to cope with: a section and a key in another case, blanks
        // around "=", a foreign key, a foreign section and a section that is only partly filled.
        set.WriteProgramFile("REVEILLO.INI", byHand);
        Start(set);
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText("/bin/true");
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        const QByteArray text = ReadIni(set);
        // The player's line is replaced where it stands, keeping its lower-case name but losing
        // the blanks around "=". Missing keys go after the last filled line of their section,
        // ahead of the blank line that ends it. Lines the program does not know, "x = 1" among
        // them, keep their exact form.
        QVERIFY2(text.startsWith(";my alarm clock\r\n"
                                 "[REVEILLO V1.0]\r\n"
                                 "winplay3location=/bin/true\r\n"
                                 "MyKey=mine\r\n"
                                 "Snooze Minutes=9\r\n"
                                 "Fade In Seconds=0\r\n"
                                 "Ring Minutes=30\r\n"
                                 "Wake Computer=1\r\n"
                                 "\r\n"
                                 "[Mine]\r\n"
                                 "x = 1\r\n"
                                 "# not a comment\r\n"
                                 "\r\n"
                                 "[Playlists]\r\n"
                                 "ThuesdayPlaylist=/t.m3u\r\n"
                                 "MondayPlaylist=\r\n"),
                 text.constData());
        // Every key of the table is there, the removed ones written again.
        const ProfileFile saved = ProfileFile::fromText(text.toStdString());
        for (const SettingsKey& k : AllKeys(StartDirectory()))
            QVERIFY2(saved.readValue(k.section.toStdString(), k.key.toStdString()),
                     qPrintable(k.key));
        // The section already there is filled up; a second one of the same name would not be read
        // at loading.
        QCOMPARE(text.count("[Playlists]"), 1);
    }

    void lastPlaylistOpen_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("written");
        // What is stored is the directory of the opened file with its closing slash:
        // /music/wake/WAKE.M3U becomes /music/wake/.
        QTest::newRow("a playlist was opened") << "/from/file/"
                                               << "/music/wake/WAKE.M3U"
                                               << "/music/wake/";
        QTest::newRow("none opened: the loaded directory") << "/from/file/"
                                                           << ""
                                                           << "/from/file/";
        QTest::newRow("none opened, none stored") << ""
                                                  << ""
                                                  << "";
    }
    void lastPlaylistOpen() {
        QFETCH(QString, stored);
        QFETCH(QString, opened);
        QFETCH(QString, written);
        Harness set;
        // The player path keeps the setup window hidden at the start, so the test can open it
        // later from the main window as a user would.
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[LastTimeInfos]\r\nLastPlaylistOpen=" +
                                                 stored.toUtf8() + "\r\n");
        Start(set);
        QCOMPARE(mainWindow()->openPlaylistDialog().initialDir, stored);
        mainWindow()->openPlaylistDialog().fileName = opened; // as the playlist's Open leaves it
        mainWindow()->onSetupClicked();
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        const ProfileFile saved = ProfileFile::fromText(ReadIni(set).toStdString());
        // An optional tells a missing key from an empty value, so the last row demands that the
        // key is written even with nothing to store.
        QCOMPARE(saved.readValue("LastTimeInfos", "LastPlaylistOpen"),
                 std::optional<std::string>(written.toStdString()));
    }

    // The file name is built at each load and save: a file changed by hand
    // between two operations is seen.
    void undoReadsTheFileAsItIsNow() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
        // This file has no player path, unlike the one loaded at the start. Undo must therefore
        // also put controls whose keys are gone back to their defaults, which the empty path below
        // proves.
        set.WriteProgramFile("REVEILLO.INI", "[Alarms Time]\r\nMonday Hour=5\r\n");
        partOf<QPushButton>(setupDialog(), "undoButton")->click();
        QCOMPARE(ValueOf("mondayHourSpin"), QString("5"));
        QCOMPARE(ValueOf("playerPathEdit"), QString());
    }

    void failedSaveLeavesTheOldFile_data() {
        QTest::addColumn<bool>("readOnlyDirectory");
        QTest::newRow("read-only directory") << true;
        QTest::newRow("disk full (file-size limit)") << false;
    }
    void failedSaveLeavesTheOldFile() {
        QFETCH(bool, readOnlyDirectory);
        // Root is not held back by permission bits, so the save would succeed. Only this row is
        // skipped; the one with the size limit still runs.
        if (readOnlyDirectory && ::geteuid() == 0)
            QSKIP("running as root: a read-only directory does not stop writes");
        Harness set;
        // At 54 bytes this fits under the 100-byte limit, while a save that writes the whole table
        // of keys does not.
        const QByteArray old = "[Reveillo v1.0]\r\nWinplay3Location=/old/player\r\n;mine\r\n";
        set.WriteProgramFile("REVEILLO.INI", old);
        const QString path = set.programDir.filePath("REVEILLO.INI");
        Start(set);
        mainWindow()->onSetupClicked();
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->setValue(7);
        const QByteArray dir = QFile::encodeName(set.programDir.path());
        {
            // The limit applies to the whole process, a test log written to a file included, so
            // the block holds little more than the click. The guard ends with the block, before
            // the results are checked.
            const std::optional<SmallFileLimit> diskFull =
                readOnlyDirectory ? std::nullopt : std::optional<SmallFileLimit>(std::in_place);
            // Mode 0555 stops files from being created, renamed or removed in the directory, but
            // not writes to a file already there. The row thus relies on a save that needs a new
            // file beside the old one.
            if (readOnlyDirectory)
                QCOMPARE(::chmod(dir.constData(), 0555), 0);
            partOf<QPushButton>(setupDialog(), "saveButton")->click();
            ::chmod(dir.constData(), 0755);
        }

        QCOMPARE(set.messages.shown.size(), std::size_t{1});
        QCOMPARE(set.messages.shown[0].caption, appTitle());
        QCOMPARE(set.messages.shown[0].text, "Unable to write to " + path + ".");
        QCOMPARE(set.messages.shown[0].flags, unsigned{MbIconStop | MbOk});
        // The old file must be whole, byte for byte: neither cut short nor partly overwritten by
        // the failed save.
        QCOMPARE(ReadIni(set), old);
        // After the failure the user stays in the setup window, with the main window still
        // disabled, and can try again or leave.
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
        // OK still leaves.
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
    }
};

QTEST_MAIN(TestSettings)
#include "test_settings.moc"
