// The main window's start state, the per-tick control rules, the dialog
// protocol, the file browser and the standard error box.
#include "fakes/fake_services.h"
#include "texts/app_title.h"
#include "texts/playlist_text.h"
#include "widgets/error_box.h"
#include "widgets/status_bar.h"
#include "windows/about_dialog.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"
#include "windows/tag_editor.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

// The order here is a contract with RuleStates, which lists its answers by position: Remove first,
// then the four playlist buttons, then the three browser buttons. A button added or moved in one
// list needs the same change in the other, or ShownStates and RuleStates compare different
// buttons.
QList<QPushButton*> EightButtons(MainWindow* ui) {
    return {partOf<QPushButton>(ui, "removeButton"),   partOf<QPushButton>(ui, "shufflePlayButton"),
            partOf<QPushButton>(ui, "playButton"),     partOf<QPushButton>(ui, "saveAsButton"),
            partOf<QPushButton>(ui, "saveListButton"), partOf<QPushButton>(ui, "addButton"),
            partOf<QPushButton>(ui, "playNowButton"),  partOf<QPushButton>(ui, "editTagButton")};
}

// The eight buttons' states as the rule gives them for what the window shows now: Remove
// needs a selected entry, the playlist's buttons an entry, the browser's a selected file.
QList<bool> RuleStates(MainWindow* ui) {
    // The expected states are worked out from the lists' contents, without asking the buttons.
    // With two entries, none selected, and no file chosen, the result is false, four times true,
    // then three times false.
    auto* playlist = partOf<PlaylistList>(ui, "playlistList");
    const bool entries = playlist->entryCount() > 0;
    // An empty playlist counts as having no selection, whatever row it reports.
    const bool entrySelected = entries && playlist->selectedRow() >= 0;
    const bool fileSelected = partOf<FileListBox>(ui, "fileList")->selectedRow() >= 0;
    return {entrySelected, entries,      entries,      entries,
            entries,       fileSelected, fileSelected, fileSelected};
}

// isEnabled() also answers false for a button whose window is disabled, so this is meaningful
// while the main window is enabled, not while the setup window or the tag editor holds it off.
QList<bool> ShownStates(MainWindow* ui) {
    QList<bool> states;
    for (QPushButton* b : EightButtons(ui))
        states << b->isEnabled();
    return states;
}

// Small MP3 files: a frame header and some silence.
void WriteSongs(const QTemporaryDir& dir, const QStringList& names) {
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        // A failed QVERIFY returns from this helper alone. The failure is recorded, but the
        // calling test runs on with the files written so far.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file is 4003 bytes: three header bytes, then 4000 zeros, the first of which
        // completes the four-byte frame header.
        file.write(QByteArray("\xFF\xFB\x90") + QByteArray(4000, '\0'));
    }
}

// Opening for writing creates the file, or empties one that exists, and the QFile destructor
// closes it. Zero bytes are enough for tests that look at names and selection without reading a
// song.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A window whose handler does one step, then fails.
class FailingHandler : public QObject {
  public:
    // Counted before the throw, so a test can tell a handler that ran and failed from one that was
    // never called.
    int stepsDone = 0;
    void run() {
        ++stepsDone;
        // The text has no full stop at its end; errorBox() expects the message shown to the user
        // to have gained one.
        throw std::runtime_error("Cannot open \"/nowhere/x.mp3\": No such file or directory");
    }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    // Checks the window straight after Create(), before this test runs any tick or click. The
    // eight rule-driven buttons must be off because nothing is listed or selected, while the
    // controls that need no selection are on.
    void startState() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainWindow* ui = mainWindow();
        QCOMPARE(partOf<QLabel>(ui, "clockLabel")->text(), QString("Initializing..."));
        for (QPushButton* b : EightButtons(ui))
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 partOf<QPushButton>(ui, "openButton"), partOf<QPushButton>(ui, "setupButton"),
                 partOf<QPushButton>(ui, "stopButton"), partOf<QPushButton>(ui, "aboutButton"),
                 partOf<QScrollBar>(ui, "leftVolumeBar"), partOf<QScrollBar>(ui, "rightVolumeBar"),
                 partOf<DriveComboBox>(ui, "driveCombo"),
                 partOf<DirectoryListBox>(ui, "directoryList"),
                 partOf<FileListBox>(ui, "fileList")})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        QVERIFY(!setupDialog()->isVisible() && !tagEditor()->isVisible() &&
                !aboutDialog()->isVisible());
        QCOMPARE(partOf<StatusBar>(ui, "statusBar")->panelText(0),
                 QString("0 file(s) in playlist"));
        QCOMPARE(partOf<StatusBar>(ui, "statusBar")->panelText(1), QString("00:00"));
        QCOMPARE(partOf<StatusBar>(ui, "statusBar")->panelText(2), QString());
        // isHidden() asks whether the gauge itself was hidden, so the check does not depend on its
        // parents being on show.
        QVERIFY(partOf<QProgressBar>(ui, "playlistGauge")->isHidden());
        QCOMPARE(mainWindow()->windowTitle(), QString("Reveillo"));
        QCOMPARE(mainWindow()->playlist().entryCount(), 0);
        QCOMPARE(mainWindow()->playlist().totalSeconds(), 0);
        // The wait is the 1000 ms left until 06:00:01 plus 2 ms, so the timer aims just past the
        // turn of the second rather than at it.
        QCOMPARE(mainWindow()->clockTimer().interval(), 1002); // at 06:00:00.000, the next second
        // A single-shot timer does not repeat, so the clock goes on only if the timer is started
        // again after it fires.
        QVERIFY(mainWindow()->clockTimer().isSingleShot());
        QVERIFY(mainWindow()->clockTimer().isActive());
        QVERIFY(set.messages.shown.empty());
    }

    // The count and time panels widen for a library-sized playlist rather than cut its text;
    // the information panel keeps the rest of the bar.
    void statusPanelsFitTheirTexts_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("time");
        QTest::newRow("empty") << 0 << "00:00";
        QTest::newRow("usual") << 888 << "120:00";
        QTest::newRow("library") << 100000 << "6944:26";
    }
    // The bar is laid out without ever being shown, at a fixed width of 549. Room for a longer
    // count or time therefore has to come from the other panels, not from a wider bar.
    void statusPanelsFitTheirTexts() {
        QFETCH(int, count);
        QFETCH(QString, time);
        StatusBar bar;
        bar.resize(549, 19);
        bar.setPanelText(0, countText(count));
        bar.setPanelText(1, time);
        bar.setPanelText(2, "file information");
        // The indexes below rely on findChildren() returning the labels in the order the bar holds
        // them as children: count, time, information. A further QLabel inside the bar would break
        // the size check and might shift the indexes.
        const QList<QLabel*> panels = bar.findChildren<QLabel*>();
        QCOMPARE(panels.size(), 3);
        for (QLabel* panel : panels) {
            QVERIFY2(panel->width() >= panel->sizeHint().width(), qPrintable(panel->text()));
            // right() is x + width - 1, the panel's last pixel column, so "less than the bar's
            // width" means the panel ends inside the bar. The same strict comparison between
            // neighbours below means that they share no column.
            QVERIFY(panel->geometry().right() < bar.width());
        }
        QVERIFY(panels[0]->geometry().right() < panels[1]->x());
        QVERIFY(panels[1]->geometry().right() < panels[2]->x());
    }

    void windowFrames() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        const Qt::WindowFlags main = mainWindow()->windowFlags();
        QVERIFY(main & Qt::WindowMinimizeButtonHint);
        QVERIFY(main & Qt::WindowCloseButtonHint);
        QVERIFY(!(main & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what fix the window's size, in addition to the
        // missing maximize button.
        QCOMPARE(mainWindow()->minimumSize(), mainWindow()->maximumSize());
        // These two windows disable the main window while open and offer no close box, so the user
        // leaves them by their buttons or the keyboard. protocol() covers those ways and a close
        // from outside.
        for (QWidget* w : std::initializer_list<QWidget*>{setupDialog(), tagEditor()}) {
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
        }
        QVERIFY(aboutDialog()->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(aboutDialog()->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(setupDialog()->windowTitle(), QString("SETUP"));
        QCOMPARE(tagEditor()->windowTitle(), QString("Mpeg3 Layer TAG Editor"));
        QCOMPARE(aboutDialog()->windowTitle(), QString("About Reveillo"));
        QCOMPARE(tagEditor()->size(), QSize(425, 224));
        QCOMPARE(aboutDialog()->size(), QSize(488, 365));
        QCOMPARE(setupDialog()->size(), QSize(600, 626));
    }

    // The first three columns set the scene and the last three are the expected states. Qt Test
    // pairs these rows with controlRules() by name, although another test stands between them. The
    // "entries, none selected" row separates Remove, which needs a selection, from the playlist
    // buttons, which need just an entry.
    void controlRules_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("entrySelected");
        QTest::addColumn<bool>("fileSelected");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("playlistButtons");
        QTest::addColumn<bool>("browserButtons");
        QTest::newRow("empty, nothing selected") << 0 << false << false << false << false << false;
        QTest::newRow("entries, none selected") << 2 << false << false << false << true << false;
        QTest::newRow("entries, one selected") << 2 << true << false << true << true << false;
        QTest::newRow("file selected") << 0 << false << true << false << false << true;
        QTest::newRow("everything") << 1 << true << true << true << true << true;
    }
    // No clock tick runs here: every state must follow the action that changed what it reads.
    void buttonStatesFollowEachAction() {
        QTemporaryDir music;
        WriteSongs(music, {"a.mp3", "b.mp3"});
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainWindow* ui = mainWindow();
        auto* files = partOf<FileListBox>(ui, "fileList");
        auto* playlist = partOf<PlaylistList>(ui, "playlistList");
        // The signal is emitted directly because QPushButton::click() does nothing on a disabled
        // button. The handler runs even if the button's state is wrong, and the comparison after
        // the step then reports that state.
        const auto click = [ui](const char* name) {
            emit partOf<QPushButton>(ui, name)->clicked();
        };
        // The steps build on one another and must stay in this order. Adding both files gives two
        // entries; selecting row 1 and removing it leaves one; removing row 0 leaves none. The
        // last step changes the directory so that the file selection goes too.
        const QList<std::pair<const char*, std::function<void()>>> steps{
            {"browse",
             [&] { partOf<DirectoryListBox>(ui, "directoryList")->setDirectory(music.path()); }},
            {"select a file", [&] { files->selectRow(0); }},
            {"add it", [&] { click("addButton"); }},
            {"add the other",
             [&] {
                 files->selectRow(1);
                 click("addButton");
             }},
            {"select no entry", [&] { playlist->clearSelection(); }},
            {"select an entry", [&] { playlist->selectRow(1); }},
            {"remove it", [&] { click("removeButton"); }},
            {"select the last entry", [&] { playlist->selectRow(0); }},
            {"remove it too", [&] { click("removeButton"); }},
            {"browse elsewhere",
             [&] {
                 partOf<DirectoryListBox>(ui, "directoryList")->setDirectory(QDir::rootPath());
             }},
        };
        QCOMPARE(ShownStates(ui), RuleStates(ui));
        // The expected states are computed afresh after each action, from what the lists then
        // hold, and a failure is reported under the step's name.
        for (const auto& [name, action] : steps) {
            action();
            QVERIFY2(ShownStates(ui) == RuleStates(ui), name);
        }
        QCOMPARE(playlist->entryCount(), 0);
        QVERIFY(set.messages.shown.empty());
    }

    void controlRules() {
        QFETCH(int, count);
        QFETCH(bool, entrySelected);
        QFETCH(bool, fileSelected);
        QFETCH(bool, remove);
        QFETCH(bool, playlistButtons);
        QFETCH(bool, browserButtons);
        QTemporaryDir music;
        // The file exists in every row of the data, also where none is to be selected, so the
        // browser buttons are tested against the selection and not against an empty list.
        Touch(music.filePath("song.mp3"));
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainWindow* ui = mainWindow();
        partOf<DirectoryListBox>(ui, "directoryList")->setDirectory(music.path());
        for (int i = 0; i < count; ++i)
            partOf<PlaylistList>(ui, "playlistList")->appendEntry("/music/song.mp3", "song");
        if (entrySelected)
            partOf<PlaylistList>(ui, "playlistList")->selectRow(0);
        if (fileSelected)
            partOf<FileListBox>(ui, "fileList")->selectRow(0);
        // The tick is called by hand instead of waiting for the timer, after all the selections
        // are made, so the states checked below are those left by a full pass of the rules.
        mainWindow()->onClockTimeout();
        QCOMPARE(partOf<QPushButton>(ui, "removeButton")->isEnabled(), remove);
        for (QPushButton* b :
             {partOf<QPushButton>(ui, "shufflePlayButton"), partOf<QPushButton>(ui, "playButton"),
              partOf<QPushButton>(ui, "saveAsButton"), partOf<QPushButton>(ui, "saveListButton")})
            QCOMPARE(b->isEnabled(), playlistButtons);
        for (QPushButton* b :
             {partOf<QPushButton>(ui, "addButton"), partOf<QPushButton>(ui, "playNowButton"),
              partOf<QPushButton>(ui, "editTagButton")})
            QCOMPARE(b->isEnabled(), browserButtons);
    }

    // An entry is added and a tick runs while the setup window keeps the main window disabled.
    // Play can be checked only after OK, because a child of a disabled window reports itself
    // disabled whatever its own setting; the setting made meanwhile must show once the window is
    // enabled again.
    void rulesRunWhileMainWindowIsDisabled() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        partOf<QPushButton>(mainWindow(), "setupButton")->click();
        QVERIFY(!mainWindow()->isEnabled());
        partOf<PlaylistList>(mainWindow(), "playlistList")->appendEntry("/music/song.mp3", "song");
        mainWindow()->onClockTimeout();
        partOf<QPushButton>(setupDialog(), "okButton")->click();
        QVERIFY(partOf<QPushButton>(mainWindow(), "playButton")->isEnabled());
    }

    // Setup and the tag editor take the main window out of use until they close, by whichever way
    // they close; the About box leaves it usable. Each way out is followed by a check that the
    // main window is enabled, since one that forgot this would leave the user locked out.
    void protocol() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainWindow* ui = mainWindow();

        partOf<QPushButton>(ui, "setupButton")->click();
        QVERIFY(setupDialog()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
        partOf<QPushButton>(setupDialog(), "okButton")->click(); // OK
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());

        partOf<QPushButton>(ui, "setupButton")->click();
        QTest::keyClick(setupDialog(), Qt::Key_Escape); // keyboard close leaves as OK does
        QVERIFY(!setupDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());

        // The handler is called directly because no file is selected here, so the Edit Tag button
        // is disabled and a click on it would do nothing.
        mainWindow()->onEditTagClicked();
        QVERIFY(tagEditor()->isVisible());
        QVERIFY(!mainWindow()->isEnabled());
        partOf<QPushButton>(tagEditor(), "cancelButton")->click();
        QVERIFY(!tagEditor()->isVisible());
        QVERIFY(mainWindow()->isEnabled());

        mainWindow()->onEditTagClicked();
        tagEditor()->close(); // closed by the system
        QVERIFY(!tagEditor()->isVisible());
        QVERIFY(mainWindow()->isEnabled());

        partOf<QPushButton>(ui, "aboutButton")->click();
        QVERIFY(aboutDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        partOf<QPushButton>(ui, "aboutButton")->click(); // already open: nothing changes
        QVERIFY(aboutDialog()->isVisible());
        partOf<QPushButton>(aboutDialog(), "okButton")->click();
        QVERIFY(!aboutDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        partOf<QPushButton>(ui, "aboutButton")->click();
        aboutDialog()->close(); // the close box
        QVERIFY(!aboutDialog()->isVisible());
        QVERIFY(mainWindow()->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    void secondaryWindowReappearsWhereItWasLeft() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        aboutDialog()->move(37, 41);
        // The position is read back after the move rather than assumed to be 37, 41, so the test
        // holds even where the platform adjusts the placement.
        const QPoint placed = aboutDialog()->pos();
        partOf<QPushButton>(aboutDialog(), "okButton")->click();
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        QCOMPARE(aboutDialog()->pos(), placed);
    }

    void closingTheMainWindowIsAlwaysAllowed() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        // close() returns true only when the window accepts the close event, so this would catch a
        // handler that refuses while the About box is open.
        QVERIFY(mainWindow()->close());
        QVERIFY(!mainWindow()->isVisible());
        // The whole record is compared, so an additional or repeated window call fails as much as
        // a missing one.
        QCOMPARE(set.windows.calls, QStringList{"move WinPlay3 200 200"});
    }

    void closingEndsTheProgramWhateverWindowsAreOpen() {
        Harness set;
        set.WriteReadme();
        set.Create(); // no settings file: the setup window is open
        QVERIFY(setupDialog()->isVisible());
        partOf<QPushButton>(mainWindow(), "aboutButton")->click();
        // The zero-delay timer fires once exec() is processing events, so the window closes inside
        // the running loop. Closing it before exec() would leave the loop to start after the close
        // it is meant to react to.
        QTimer::singleShot(0, mainWindow(), [] { mainWindow()->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the program hung
        // exec() must return 0 although the setup window and the About box were still open at the
        // close. If the loop does not end, the five-second timer makes it return 1, and the test
        // fails instead of hanging.
        QCOMPARE(QApplication::exec(), 0);
    }

    // Needs no Harness: a plain button, a failing handler and recorded messages are enough. The
    // exception has to be caught inside the guarded connection, because Qt does not support
    // exceptions passing through its signal delivery. A second click shows that the connection
    // survives the first failure.
    void errorBox() {
        RecordedMessages messages;
        FailingHandler handler;
        QPushButton button;
        connectGuarded(messages, &button, &QPushButton::clicked, &handler, &FailingHandler::run);
        button.click();
        QCOMPARE(handler.stepsDone, 1);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].caption, appTitle());
        QCOMPARE(messages.shown[0].text,
                 QString("Cannot open \"/nowhere/x.mp3\": No such file or directory."));
        QCOMPARE(messages.shown[0].flags, unsigned(MbIconStop));
        button.click(); // the program goes on
        QCOMPARE(handler.stepsDone, 2);
        QCOMPARE(messages.shown.size(), size_t(2));
    }

    // Of the names made here, "c.txt" and "e.Mp3.bak" have other extensions, ".hidden.mp3" is a
    // hidden file and "d.mp3" is a directory, which leaves two. The extension matches in either
    // case, and "a.mp3" comes before "B.MP3", where plain character order would put the capital
    // first.
    void fileList() {
        QTemporaryDir music;
        for (const char* name : {"a.mp3", "B.MP3", "c.txt", "e.Mp3.bak", ".hidden.mp3"})
            Touch(music.filePath(name));
        QVERIFY(QDir(music.path()).mkdir("d.mp3"));
        QVERIFY(QDir(music.path()).mkdir("sub"));
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainWindow* ui = mainWindow();
        // The spy has to be attached before the directory changes, or the first signal is missed.
        // The count then rises by one per action: 1 for the filled list, 2 for the selection, 3
        // for the move to "sub", where losing the selection and replacing the files together give
        // a single signal.
        QSignalSpy changed(partOf<FileListBox>(ui, "fileList"), &FileListBox::changed);
        partOf<DirectoryListBox>(ui, "directoryList")->setDirectory(music.path());
        QCOMPARE(changed.count(), 1);
        QStringList names;
        for (int i = 0; i < partOf<FileListBox>(ui, "fileList")->count(); ++i)
            names << partOf<FileListBox>(ui, "fileList")->text(i);
        QCOMPARE(names, QStringList({"a.mp3", "B.MP3"}));
        QCOMPARE(partOf<FileListBox>(ui, "fileList")->fileName(), QString());

        partOf<FileListBox>(ui, "fileList")->selectRow(1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(partOf<FileListBox>(ui, "fileList")->fileName(),
                 QDir(music.path()).filePath("B.MP3"));
        mainWindow()->onClockTimeout();
        QVERIFY(partOf<QPushButton>(ui, "addButton")->isEnabled());

        // Another directory: nothing selected, the change event fires, buttons go off at the tick.
        partOf<DirectoryListBox>(ui, "directoryList")->setDirectory(music.filePath("sub"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(partOf<FileListBox>(ui, "fileList")->fileName(), QString());
        mainWindow()->onClockTimeout();
        QVERIFY(!partOf<QPushButton>(ui, "addButton")->isEnabled());
        QVERIFY(!partOf<QPushButton>(ui, "editTagButton")->isEnabled());
    }

    void directoryListShowsAncestorsAndSubdirectories() {
        QTemporaryDir music;
        QVERIFY(QDir(music.path()).mkpath("albums/one"));
        QVERIFY(QDir(music.path()).mkpath("singles"));
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        DirectoryListBox* dirs = partOf<DirectoryListBox>(mainWindow(), "directoryList");
        dirs->setDirectory(music.path());
        const QModelIndex current = dirs->currentIndex();
        QCOMPARE(current.data().toString(), QFileInfo(music.path()).fileName());
        // Two rows, "albums" and "singles": "one" lies a level deeper, inside "albums", and is not
        // counted among the children of the current directory.
        QCOMPARE(dirs->model()->rowCount(current), 2);
        QCOMPARE(dirs->model()->index(0, 0, current).data().toString(), QString("albums"));
        // Activating a subdirectory moves there and refills the file list.
        emit dirs->activated(dirs->model()->index(0, 0, current));
        // Activation must move both lists, so the file list's directory is compared with that of
        // the directory list as well.
        QCOMPARE(dirs->directory(), QDir(music.path()).filePath("albums"));
        QCOMPARE(partOf<FileListBox>(mainWindow(), "fileList")->directory(), dirs->directory());
        // A path that is not a directory is ignored.
        dirs->setDirectory(music.filePath("nothing-here"));
        // Still "albums": the refused path neither clears the directory nor falls back to the
        // parent.
        QCOMPARE(dirs->directory(), QDir(music.path()).filePath("albums"));
    }
};

// Makes the QApplication that the widgets need and runs the slots. The moc output is included
// below it because a Q_OBJECT class defined in a source file needs its generated code compiled
// together with that file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
