// The main window's start state, the per-tick control rules, the dialog
// protocol, the file browser and the standard error box.
#include "fakes/fake_services.h"
#include "ui/app_title.h"
#include "ui/error_box.h"
#include "ui/rv_about.h"
#include "ui/rv_main.h"
#include "ui/rv_setup.h"
#include "ui/rv_tag.h"
#include "ui_rv_about.h"
#include "ui_rv_main.h"
#include "ui_rv_setup.h"
#include "ui_rv_tag.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {

QList<QPushButton*> EightButtons(Ui::TMainForm* ui) {
    return {ui->RemoveButton,   ui->ShufflePlayButton, ui->PlayButton,    ui->SaveAsButton,
            ui->SaveListButton, ui->Addbutton,         ui->Playnowbutton, ui->EditTagButton};
}

void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// A window whose handler does one step, then fails.
class FailingHandler : public QObject {
  public:
    int stepsDone = 0;
    void Run() {
        ++stepsDone;
        throw std::runtime_error("Cannot open \"/nowhere/x.mp3\": No such file or directory");
    }
};

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    void startState() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        Ui::TMainForm* ui = MainForm->ui.get();
        QCOMPARE(ui->CurrentTime->text(), QString("Initializing..."));
        for (QPushButton* b : EightButtons(ui))
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui->OpenButton, ui->Setup, ui->Stop, ui->AboutBoxButton, ui->VolumeControlL,
                 ui->VolumeControlR, ui->DriveComboBox1, ui->DirectoryListBox1, ui->FileListBox})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(MainForm->isVisible());
        QVERIFY(MainForm->isEnabled());
        QVERIFY(!setupform->isVisible() && !EditTag->isVisible() && !AboutBox->isVisible());
        QCOMPARE(ui->StatusBar->PanelText(0), QString("0 file(s) in playlist"));
        QCOMPARE(ui->StatusBar->PanelText(1), QString("00:00"));
        QCOMPARE(ui->StatusBar->PanelText(2), QString());
        QVERIFY(ui->PlaylistGauge->isHidden());
        QCOMPARE(MainForm->windowTitle(), QString("Reveillo"));
        QCOMPARE(MainForm->PlaylistCount, 0);
        QCOMPARE(MainForm->PlaylistSeconds, 0);
        QCOMPARE(MainForm->Timer1.interval(), 100);
        QVERIFY(MainForm->Timer1.isActive());
        QVERIFY(set.messages.shown.empty());
    }

    void windowFrames() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        const Qt::WindowFlags main = MainForm->windowFlags();
        QVERIFY(main & Qt::WindowMinimizeButtonHint);
        QVERIFY(main & Qt::WindowCloseButtonHint);
        QVERIFY(!(main & Qt::WindowMaximizeButtonHint));
        QCOMPARE(MainForm->minimumSize(), MainForm->maximumSize());
        for (QWidget* w : std::initializer_list<QWidget*>{setupform, EditTag}) {
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
        }
        QVERIFY(AboutBox->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(AboutBox->windowFlags() & Qt::WindowMinimizeButtonHint));
        QCOMPARE(setupform->windowTitle(), QString("SETUP"));
        QCOMPARE(EditTag->windowTitle(), QString("Mpeg3 Layer TAG Editor"));
        QCOMPARE(AboutBox->windowTitle(), QString("About Reveillo"));
        QCOMPARE(EditTag->size(), QSize(425, 224));
        QCOMPARE(AboutBox->size(), QSize(488, 365));
        QCOMPARE(setupform->size(), QSize(600, 348));
    }

    void controlRules_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("entrySelected");
        QTest::addColumn<bool>("fileSelected");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("playlistButtons");
        QTest::addColumn<bool>("browserButtons");
        QTest::newRow("empty, nothing selected") << 0 << false << false << false << false << false;
        QTest::newRow("empty, entry selected") << 0 << true << false << false << false << false;
        QTest::newRow("entries, none selected") << 2 << false << false << false << true << false;
        QTest::newRow("entries, one selected") << 2 << true << false << true << true << false;
        QTest::newRow("file selected") << 0 << false << true << false << false << true;
        QTest::newRow("everything") << 1 << true << true << true << true << true;
        QTest::newRow("negative count") << -1 << true << true << false << false << true;
    }
    void controlRules() {
        QFETCH(int, count);
        QFETCH(bool, entrySelected);
        QFETCH(bool, fileSelected);
        QFETCH(bool, remove);
        QFETCH(bool, playlistButtons);
        QFETCH(bool, browserButtons);
        QTemporaryDir music;
        Touch(music.filePath("song.mp3"));
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        Ui::TMainForm* ui = MainForm->ui.get();
        ui->DirectoryListBox1->SetDirectory(music.path());
        // The rule reads the counter, not the list.
        ui->ListBox->addItems({"one", "two"});
        MainForm->PlaylistCount = count;
        if (entrySelected)
            ui->ListBox->item(0)->setSelected(true);
        if (fileSelected)
            ui->FileListBox->item(0)->setSelected(true);
        MainForm->Timer1Timer();
        QCOMPARE(ui->RemoveButton->isEnabled(), remove);
        for (QPushButton* b :
             {ui->ShufflePlayButton, ui->PlayButton, ui->SaveAsButton, ui->SaveListButton})
            QCOMPARE(b->isEnabled(), playlistButtons);
        for (QPushButton* b : {ui->Addbutton, ui->Playnowbutton, ui->EditTagButton})
            QCOMPARE(b->isEnabled(), browserButtons);
    }

    void rulesRunWhileMainWindowIsDisabled() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainForm->ui->Setup->click();
        QVERIFY(!MainForm->isEnabled());
        MainForm->PlaylistCount = 1;
        MainForm->Timer1Timer();
        setupform->ui->BitBtn2->click();
        QVERIFY(MainForm->ui->PlayButton->isEnabled());
    }

    void protocol() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        Ui::TMainForm* ui = MainForm->ui.get();

        ui->Setup->click();
        QVERIFY(setupform->isVisible());
        QVERIFY(!MainForm->isEnabled());
        setupform->ui->BitBtn2->click(); // OK
        QVERIFY(!setupform->isVisible());
        QVERIFY(MainForm->isEnabled());

        ui->Setup->click();
        QTest::keyClick(setupform, Qt::Key_Escape); // keyboard close leaves as OK does
        QVERIFY(!setupform->isVisible());
        QVERIFY(MainForm->isEnabled());

        MainForm->EditTagButtonClick();
        QVERIFY(EditTag->isVisible());
        QVERIFY(!MainForm->isEnabled());
        EditTag->ui->CancelButton->click();
        QVERIFY(!EditTag->isVisible());
        QVERIFY(MainForm->isEnabled());

        MainForm->EditTagButtonClick();
        EditTag->close(); // closed by the system
        QVERIFY(!EditTag->isVisible());
        QVERIFY(MainForm->isEnabled());

        ui->AboutBoxButton->click();
        QVERIFY(AboutBox->isVisible());
        QVERIFY(MainForm->isEnabled());
        ui->AboutBoxButton->click(); // already open: nothing changes
        QVERIFY(AboutBox->isVisible());
        AboutBox->ui->OKButton->click();
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(MainForm->isEnabled());
        ui->AboutBoxButton->click();
        AboutBox->close(); // the close box
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(MainForm->isEnabled());
        QVERIFY(set.messages.shown.empty());
    }

    void secondaryWindowReappearsWhereItWasLeft() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainForm->ui->AboutBoxButton->click();
        AboutBox->move(37, 41);
        const QPoint placed = AboutBox->pos();
        AboutBox->ui->OKButton->click();
        MainForm->ui->AboutBoxButton->click();
        QCOMPARE(AboutBox->pos(), placed);
    }

    void closingTheMainWindowIsAlwaysAllowed() {
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        MainForm->ui->AboutBoxButton->click();
        QVERIFY(MainForm->close());
        QVERIFY(!MainForm->isVisible());
        QCOMPARE(set.windows.calls, QStringList{"move WinPlay3 200 200"});
    }

    void closingEndsTheProgramWhateverWindowsAreOpen() {
        WindowSet set;
        set.WriteReadme();
        set.Create(); // no settings file: the setup window is open
        QVERIFY(setupform->isVisible());
        MainForm->ui->AboutBoxButton->click();
        QTimer::singleShot(0, MainForm, [] { MainForm->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the program hung
        QCOMPARE(QApplication::exec(), 0);
    }

    void errorBox() {
        RecordedMessages messages;
        FailingHandler handler;
        QPushButton button;
        ConnectGuarded(messages, &button, &QPushButton::clicked, &handler, &FailingHandler::Run);
        button.click();
        QCOMPARE(handler.stepsDone, 1);
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].caption, AppTitle());
        QCOMPARE(messages.shown[0].text,
                 QString("Cannot open \"/nowhere/x.mp3\": No such file or directory."));
        QCOMPARE(messages.shown[0].flags, unsigned(MbIconStop));
        button.click(); // the program goes on
        QCOMPARE(handler.stepsDone, 2);
        QCOMPARE(messages.shown.size(), size_t(2));
    }

    void fileList() {
        QTemporaryDir music;
        for (const char* name : {"a.mp3", "B.MP3", "c.txt", "e.Mp3.bak", ".hidden.mp3"})
            Touch(music.filePath(name));
        QVERIFY(QDir(music.path()).mkdir("d.mp3"));
        QVERIFY(QDir(music.path()).mkdir("sub"));
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        Ui::TMainForm* ui = MainForm->ui.get();
        QSignalSpy changed(ui->FileListBox, &TFileListBox::Changed);
        ui->DirectoryListBox1->SetDirectory(music.path());
        QCOMPARE(changed.count(), 1);
        QStringList names;
        for (int i = 0; i < ui->FileListBox->count(); ++i)
            names << ui->FileListBox->item(i)->text();
        QCOMPARE(names, QStringList({"a.mp3", "B.MP3"}));
        QCOMPARE(ui->FileListBox->FileName(), QString());

        ui->FileListBox->item(1)->setSelected(true);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(ui->FileListBox->FileName(), QDir(music.path()).filePath("B.MP3"));
        MainForm->Timer1Timer();
        QVERIFY(ui->Addbutton->isEnabled());

        // Another directory: nothing selected, the change event fires, buttons go off at the tick.
        ui->DirectoryListBox1->SetDirectory(music.filePath("sub"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(ui->FileListBox->FileName(), QString());
        MainForm->Timer1Timer();
        QVERIFY(!ui->Addbutton->isEnabled());
        QVERIFY(!ui->EditTagButton->isEnabled());
    }

    void directoryListShowsAncestorsAndSubdirectories() {
        QTemporaryDir music;
        QVERIFY(QDir(music.path()).mkpath("albums/one"));
        QVERIFY(QDir(music.path()).mkpath("singles"));
        WindowSet set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        TDirectoryListBox* dirs = MainForm->ui->DirectoryListBox1;
        dirs->SetDirectory(music.path());
        QTreeWidgetItem* current = dirs->currentItem();
        QCOMPARE(current->text(0), QFileInfo(music.path()).fileName());
        QCOMPARE(current->childCount(), 2);
        QCOMPARE(current->child(0)->text(0), QString("albums"));
        // Activating a subdirectory moves there and refills the file list.
        emit dirs->itemActivated(current->child(0), 0);
        QCOMPARE(dirs->Directory(), QDir(music.path()).filePath("albums"));
        QCOMPARE(MainForm->ui->FileListBox->Directory(), dirs->Directory());
        // A path that is not a directory is ignored.
        dirs->SetDirectory(music.filePath("nothing-here"));
        QCOMPARE(dirs->Directory(), QDir(music.path()).filePath("albums"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
