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
    return setupform->findChild<QPushButton*>(name);
}

const QStringList DayBrowseButtons{
    "MondayBrowseButton", "ThuesdayBrowse",       "WednesdayBrowseButton", "ThursdayBrowsebutton",
    "FridayBrowsebutton", "SaterdayBrowseButton", "SundayBrowsebutton"};
const QStringList DayPlaylists{"MondayPlaylist",   "ThuesdayPlaylist", "WednesdayPlaylist",
                               "ThursdayPlaylist", "FridayPlaylist",   "SaterdayPlaylist",
                               "SundayPlaylist"};

} // namespace

class TestSetup : public QObject {
    Q_OBJECT
  private slots:
    void firstStartAsksForAPlayer() {
        WindowSet set;
        Start(set);
        QVERIFY(setupform->isVisible());
        QVERIFY(!MainForm->isEnabled());

        setupform->ui->BitBtn1->click(); // SAVE
        QCOMPARE(set.messages.shown.size(), std::size_t{1});
        QCOMPARE(set.messages.shown[0].caption, QString("Error!"));
        QCOMPARE(set.messages.shown[0].text,
                 QString("You must specify a path for Winplay3 before exiting setup!"));
        QCOMPARE(set.messages.shown[0].flags, unsigned{MbIconInformation | MbOk});
        QCOMPARE(ReadIni(set), QByteArray("<missing>"));
        QVERIFY(setupform->isVisible());
        QVERIFY(!MainForm->isEnabled());

        setupform->ui->BitBtn2->click(); // OK leaves with no player path
        QVERIFY(!setupform->isVisible());
        QVERIFY(MainForm->isEnabled());
        QCOMPARE(ReadIni(set), QByteArray("<missing>"));
    }

    void choosingAPlayerAndSaving() {
        WindowSet set;
        Start(set);
        set.dialogs.answers = {QString("/usr/bin/mpv")};
        setupform->ui->Winplay3Browse->click();
        QCOMPARE(setupform->ui->Winplay3Location->text(), QString("/usr/bin/mpv"));
        QCOMPARE(set.dialogs.asked.size(), std::size_t{1});
        const FileDialog& asked = set.dialogs.asked[0];
        QVERIFY(asked.executablesOnly);
        QVERIFY(asked.fileMustExist);
        QCOMPARE(asked.kind, FileDialog::Open);
        QCOMPARE(asked.FilterPatterns(), QStringList{"*"});
        QVERIFY(asked.FilterDescription().contains("Executable"));

        setupform->ui->BitBtn1->click();
        QVERIFY(ReadIni(set).startsWith("[Reveillo v1.0]\r\nWinplay3Location=/usr/bin/mpv\r\n"));
        QVERIFY(!setupform->isVisible());
        QVERIFY(MainForm->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    // OK keeps the changes in the controls without writing them; the clock
    // reads the controls, saved or not.
    void okLeavesUnsavedChangesInForce() {
        WindowSet set;
        const QString playlist = set.programDir.filePath("wake.m3u");
        set.WriteProgramFile("wake.m3u", "/music/a.mp3\r\n");
        const QByteArray ini = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                               "[Playlists]\r\nMondayPlaylist=" +
                               playlist.toUtf8() + "\r\n[Alarms Enabled]\r\nMondayEnabled=1\r\n";
        set.WriteProgramFile("REVEILLO.INI", ini);
        Start(set); // Monday 06:00:00
        MainForm->SetupClick();
        setupform->ui->MondayH->setValue(7);
        setupform->ui->MondayMIN->setValue(30);
        setupform->ui->BitBtn2->click();
        QCOMPARE(ReadIni(set), ini);
        QVERIFY(MainForm->isEnabled());

        set.clock.Set(14, 7, 30, 0);
        MainForm->Timer1Timer();
        QCOMPARE(set.launcher.started.size(), std::size_t{1});
        QCOMPARE(
            set.launcher.started[0],
            (std::vector<std::string>{"/bin/true", QFile::encodeName(playlist).toStdString()}));
    }

    void undoBringsBackTheSavedValues() {
        WindowSet set;
        set.WriteProgramFile("REVEILLO.INI", "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n"
                                             "[Alarms Time]\r\nMonday Hour=6\r\n"
                                             "[LastTimeInfos]\r\nVolume Bar L=10\r\n"
                                             "Volume Bar R=20\r\n");
        Start(set);
        MainForm->SetupClick();
        MainForm->ui->VolumeControlL->setValue(50);
        MainForm->ui->VolumeControlR->setValue(60);
        setupform->ui->MondayH->findChild<QLineEdit*>()->clear();
        QCOMPARE(Tsetupform::SpinValue(setupform->ui->MondayH), 0);
        setupform->ui->MondayOn->setChecked(true);
        set.dialogs.answers = {QString("/music/x.m3u")};
        setupform->ui->MondayBrowseButton->click();
        set.mixer.volumes.clear();

        setupform->ui->CancelButton->click();
        QCOMPARE(ValueOf("VolumeControlL"), QString("10"));
        QCOMPARE(ValueOf("VolumeControlR"), QString("20"));
        QCOMPARE(set.mixer.volumes,
                 (std::vector<std::uint32_t>{VolumeWord(10, 60), VolumeWord(10, 20)}));
        QCOMPARE(setupform->ui->MondayH->text(), QString("6"));
        QCOMPARE(ValueOf("MondayOn"), QString("0"));
        QCOMPARE(ValueOf("MondayPlaylist"), QString());
        QVERIFY(setupform->isVisible());
        QVERIFY(!MainForm->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    void dayBrowseFillsItsOwnRow_data() {
        QTest::addColumn<int>("day");
        for (int i = 0; i < DayBrowseButtons.size(); ++i)
            QTest::newRow(qPrintable(DayBrowseButtons[i])) << i;
    }
    void dayBrowseFillsItsOwnRow() {
        QFETCH(int, day);
        WindowSet set;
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
        WindowSet set;
        set.WritePlayerSettings();
        Start(set);
        set.dialogs.answers = {QString("/m/first.m3u"), std::nullopt, QString("/m/second.mp3"),
                               std::nullopt};
        setupform->ui->MondayBrowseButton->click();
        setupform->ui->ThuesdayBrowse->click(); // cancelled
        QCOMPARE(ValueOf("MondayPlaylist"), QString("/m/first.m3u"));
        QCOMPARE(ValueOf("ThuesdayPlaylist"), QString());
        setupform->ui->MondayBrowseButton->click();
        QCOMPARE(ValueOf("MondayPlaylist"), QString("/m/second.mp3"));
        setupform->ui->Winplay3Browse->click(); // cancelled
        QCOMPARE(ValueOf("Winplay3Location"), QString("/bin/true"));
    }

    void startMinimized_data() {
        QTest::addColumn<bool>("playerSet");
        QTest::newRow("player set") << true;
        QTest::newRow("no player") << false;
    }
    void startMinimized() {
        QFETCH(bool, playerSet);
        WindowSet set;
        set.WriteProgramFile(
            "REVEILLO.INI",
            QByteArray(playerSet ? "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n" : "") +
                "[LastTimeInfos]\r\nStart Minimized=1\r\n");
        Start(set);
        QVERIFY(MainForm->isMinimized());
        QCOMPARE(MainForm->isEnabled(), playerSet);
        QCOMPARE(setupform->isVisible(), !playerSet);
        QCOMPARE(setupform->isMinimized(), !playerSet);
    }

    void startNotMinimized() {
        WindowSet set;
        set.WritePlayerSettings();
        Start(set);
        QVERIFY(!MainForm->isMinimized());
    }

    // The captions are not cut off with the desktop font, the spin boxes have
    // room for two digits, and the buttons carry their standard pictures.
    void layout() {
        WindowSet set;
        Start(set);
        for (const char* name : {"MondayOn", "thuesdayON", "WednesdayON", "ThursdayON", "FridayON",
                                 "SaterdayON", "SundayON", "StartMinimized"}) {
            auto* box = setupform->findChild<QCheckBox*>(name);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(contents.left() + box->fontMetrics().horizontalAdvance(box->text()) <=
                         box->width(),
                     name);
        }
        for (QSpinBox* spin : setupform->findChildren<QSpinBox*>()) {
            QCOMPARE(spin->size(), QSize(41, 22));
            QVERIFY(spin->findChild<QLineEdit*>()->width() >=
                    spin->fontMetrics().horizontalAdvance("59"));
        }
        for (QPushButton* b :
             {setupform->ui->CancelButton, setupform->ui->BitBtn2, setupform->ui->BitBtn1})
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        QVERIFY(setupform->ui->BitBtn2->isDefault());
    }
};

QTEST_MAIN(TestSetup)
#include "test_setup.moc"
