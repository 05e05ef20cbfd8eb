// The setup window: first start, SAVE, OK, Undo, the Browse buttons, Start
// Minimized and the layout details that a user sees.
#include "fakes/fake_services.h"
#include "setup_controls.h"

#include "core/volume.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

QPushButton* Button(const QString& name) {
    return setupDialog()->findChild<QPushButton*>(name);
}

const QStringList DayBrowseButtons{
    "mondayBrowseButton", "tuesdayBrowseButton",  "wednesdayBrowseButton", "thursdayBrowseButton",
    "fridayBrowseButton", "saturdayBrowseButton", "sundayBrowseButton"};
const QStringList DayPlaylists{
    "mondayPlaylistEdit", "tuesdayPlaylistEdit",  "wednesdayPlaylistEdit", "thursdayPlaylistEdit",
    "fridayPlaylistEdit", "saturdayPlaylistEdit", "sundayPlaylistEdit"};

} // namespace

class TestSetup : public QObject {
    Q_OBJECT
  private slots:
    void firstStartAsksForAPlayer() {
        Harness set;
        Start(set);
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());

        partOf<QPushButton>(setupDialog(), "saveButton")->click(); // SAVE
        QCOMPARE(set.messages.shown.size(), std::size_t{1});
        QCOMPARE(set.messages.shown[0].caption, QString("Error!"));
        QCOMPARE(set.messages.shown[0].text,
                 QString("You must specify a path for Winplay3 before exiting setup!"));
        QCOMPARE(set.messages.shown[0].flags, unsigned{MbIconInformation | MbOk});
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
        set.dialogs.answers = {QString("/usr/bin/mpv")};
        partOf<QPushButton>(setupDialog(), "playerBrowseButton")->click();
        QCOMPARE(partOf<QLineEdit>(setupDialog(), "playerPathEdit")->text(),
                 QString("/usr/bin/mpv"));
        QCOMPARE(set.dialogs.asked.size(), std::size_t{1});
        const FileDialog& asked = set.dialogs.asked[0];
        QVERIFY(asked.executablesOnly);
        QVERIFY(asked.fileMustExist);
        QCOMPARE(asked.kind, FileDialog::Open);
        QCOMPARE(asked.filterPatterns(), QStringList{"*"});
        QVERIFY(asked.filterDescription().contains("Executable"));

        partOf<QPushButton>(setupDialog(), "saveButton")->click();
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
        const QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                               "[Playlists]\r\nMondayPlaylist=" +
                               playlist.toUtf8() + "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n";
        set.WriteProgramFile("REVEILLO.INI", ini);
        Start(set); // Monday 06:00:00
        mainWindow()->onSetupClicked();
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->setValue(7);
        partOf<QSpinBox>(setupDialog(), "mondayMinuteSpin")->setValue(30);
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        QCOMPARE(ReadIni(set), ini);
        QVERIFY(mainWindow()->isEnabled());

        set.clock.Set(14, 7, 30, 0);
        mainWindow()->onClockTimeout();
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        QCOMPARE(
            set.launcher.started[0],
            (std::vector<std::string>{"/bin/true", QFile::encodeName(playlist).toStdString()}));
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
        partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->findChild<QLineEdit*>()->clear();
        QCOMPARE(spinValue(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")), 0);
        partOf<QCheckBox>(setupDialog(), "mondayCheck")->setChecked(true);
        set.dialogs.answers = {QString("/music/x.m3u")};
        partOf<QPushButton>(setupDialog(), "mondayBrowseButton")->click();
        set.mixer.volumes.clear();

        partOf<QPushButton>(setupDialog(), "undoButton")->click();
        QCOMPARE(ValueOf("leftVolumeBar"), QString("10"));
        QCOMPARE(ValueOf("rightVolumeBar"), QString("20"));
        QCOMPARE(set.mixer.volumes,
                 (std::vector<std::uint32_t>{volumeWord(10, 60), volumeWord(10, 20)}));
        QCOMPARE(partOf<QSpinBox>(setupDialog(), "mondayHourSpin")->text(), QString("6"));
        QCOMPARE(ValueOf("mondayCheck"), QString("0"));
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
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[LastTimeInfos]\r\nLastPlaylistOpen=/music/\r\n");
        Start(set);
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
        QCOMPARE(asked.initialDir, QString("/music/"));
    }

    void browseCancelKeepsAndSecondChoiceReplaces() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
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
        set.WriteProgramFile(
            "REVEILLO.INI",
            QByteArray(playerSet ? "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n" : "") +
                "[LastTimeInfos]\r\nStart Minimized=1\r\n");
        Start(set);
        QVERIFY(mainWindow()->isMinimized());
        QCOMPARE(mainWindow()->isEnabled(), playerSet);
        QCOMPARE(setupDialog()->isVisible(), !playerSet);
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
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(contents.left() + box->fontMetrics().horizontalAdvance(box->text()) <=
                         box->width(),
                     name);
        }
        for (QSpinBox* spin :
             setupDialog()->findChildren<QSpinBox*>(QRegularExpression("(Hour|Minute)Spin$"))) {
            QCOMPARE(spin->size(), QSize(41, 22));
            QVERIFY(spin->findChild<QLineEdit*>()->width() >=
                    spin->fontMetrics().horizontalAdvance("59"));
        }
        for (QPushButton* b : {partOf<QPushButton>(setupDialog(), "undoButton"),
                               partOf<QPushButton>(setupDialog(), "okButton"),
                               partOf<QPushButton>(setupDialog(), "saveButton")})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        QVERIFY(partOf<QPushButton>(setupDialog(), "okButton")->isDefault());
    }
};

QTEST_MAIN(TestSetup)
#include "test_setup.moc"
