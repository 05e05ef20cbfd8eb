// What the setup window does for the desktop around it: the settings file in
// the user's configuration folder, a player found on a first start, starting
// with the desktop session, and the browser opening on the user's music.
#include "fakes/fake_services.h"
#include "setup_controls.h"

#include "platform/paths.h"

#include <QtTest>
#include <sys/stat.h>

namespace {

QString AutostartFile(const Harness& set) {
    return set.configHome.filePath("autostart/io.github.reveillo.Reveillo.desktop");
}

// An executable file of that name in `dir`.
void MakeProgram(const QTemporaryDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
}

} // namespace

class TestDesktopSetup : public QObject {
    Q_OBJECT
  private slots:
    // No settings beside the program: SAVE makes the user's folder, private to the user, and
    // writes the file there; the setup window names the place.
    void firstSaveGoesToTheConfigFolder() {
        Harness set;
        set.services.settingsFile = QString::fromStdString(settingsFilePath(
            set.programDir.path().toStdString() + '/', set.configHome.path().toStdString()));
        const QString expected = set.configHome.filePath("reveillo/REVEILLO.INI");
        QCOMPARE(set.services.settingsFile, expected);
        Start(set);
        QVERIFY(partOf<QLabel>(setupDialog(), "settingsPathLabel")->text().contains(expected));
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText("/bin/true");
        partOf<QPushButton>(setupDialog(), "saveButton")->click();
        QVERIFY(set.messages.shown.empty());
        QVERIFY(QFile::exists(expected));
        QVERIFY(!QFile::exists(set.programDir.filePath("REVEILLO.INI")));
        struct stat folder {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(expected).path()).constData(), &folder), 0);
        QCOMPARE(folder.st_mode & 0777, 0700u);
    }

    void firstStartSuggestsAPlayer_data() {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("mpv before mpg123") << QStringList{"mpg123", "mpv"} << "mpv";
        QTest::newRow("only cvlc") << QStringList{"cvlc"} << "cvlc";
        QTest::newRow("none") << QStringList{} << "";
    }
    // The field is filled but not saved: the user confirms with SAVE.
    void firstStartSuggestsAPlayer() {
        QFETCH(QStringList, programs);
        QFETCH(QString, chosen);
        QTemporaryDir bin;
        for (const QString& program : programs)
            MakeProgram(bin, program);
        Harness set;
        set.services.searchPath = "/nonexistent:" + bin.path();
        Start(set);
        QVERIFY(setupDialog()->isVisible());
        const QString note = partOf<QLabel>(setupDialog(), "playerNoteLabel")->text();
        const QString field = partOf<QLineEdit>(setupDialog(), "playerPathEdit")->text();
        if (chosen.isEmpty()) {
            QCOMPARE(field, QString());
            QVERIFY2(note.contains("mpv") && note.contains("vlc"), qPrintable(note));
        } else {
            QCOMPARE(field, bin.filePath(chosen));
            QVERIFY2(note.contains(bin.filePath(chosen)), qPrintable(note));
        }
        QVERIFY(!QFile::exists(set.services.settingsFile)); // nothing saved yet
    }

    // The "Found the player" line holds only while the found path is in the
    // field and not saved.
    void foundPlayerLineGoes_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("SAVE stored it") << "save";
        QTest::newRow("another player chosen") << "browse";
        QTest::newRow("Undo emptied the field") << "undo";
    }
    void foundPlayerLineGoes() {
        QFETCH(QString, action);
        QTemporaryDir bin;
        MakeProgram(bin, "mpv");
        Harness set;
        set.services.searchPath = bin.path();
        Start(set);
        auto* note = partOf<QLabel>(setupDialog(), "playerNoteLabel");
        QCOMPARE(note->text(),
                 "Found the player " + bin.filePath("mpv") + "; press SAVE to use it.");
        if (action == "save") {
            partOf<QPushButton>(setupDialog(), "saveButton")->click();
            QVERIFY(ReadIni(set).contains("Winplay3Location=" + bin.filePath("mpv").toUtf8()));
            mainWindow()->onSetupClicked();
        } else if (action == "browse") {
            set.dialogs.answers = {QString("/usr/bin/mpg123")};
            partOf<QPushButton>(setupDialog(), "playerBrowseButton")->click();
        } else {
            partOf<QPushButton>(setupDialog(), "undoButton")->click();
            QCOMPARE(ValueOf("playerPathEdit"), QString());
        }
        QCOMPARE(note->text(), QString());
    }

    // The box writes and removes the session's autostart entry, and shows what is there.
    void startWithTheDesktop() {
        Harness set;
        set.WritePlayerSettings();
        Start(set);
        mainWindow()->onSetupClicked();
        auto* box = partOf<QCheckBox>(setupDialog(), "autostartCheck");
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(box->isChecked());
        QFile entry(AutostartFile(set));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QVERIFY(entry.readAll().contains("Exec=/usr/bin/reveillo"));
        entry.close();
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!QFile::exists(AutostartFile(set)));

        // An entry made elsewhere shows the next time the window opens.
        QDir().mkpath(QFileInfo(AutostartFile(set)).path());
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Reveillo\nExec=/usr/bin/reveillo\n");
        entry.close();
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        mainWindow()->onSetupClicked();
        QVERIFY(box->isChecked());
    }

    // With no folder in the settings the browser opens on the user's music.
    void browserStartsInTheMusicFolder() {
        QTemporaryDir music;
        Harness set;
        set.WritePlayerSettings();
        set.services.musicDir = music.path();
        Start(set);
        QCOMPARE(partOf<DirectoryListBox>(mainWindow(), "directoryList")->directory(),
                 music.path());
    }
};

QTEST_MAIN(TestDesktopSetup)
#include "test_desktop_setup.moc"
