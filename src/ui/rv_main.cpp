/*
 * Builds the main window, links its drive, directory and file lists, and opens the other windows.
 * A 100 ms timer drives the rest: each tick sets the button states from the playlist and the file
 * selection, then updates the clock and checks the alarm. Controls are set up before the handlers
 * are connected, so the first filling of the lists reaches none of those handlers. Closing the
 * window ends the event loop.
 */
#include "ui/rv_main.h"

#include "ui/error_box.h"
#include "ui/rv_about.h"
#include "ui/rv_setup.h"
#include "ui/rv_tag.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_main.h"

#include "core/alarm_rule.h"
#include "core/local_time.h"

#include <QCloseEvent>
#include <QCoreApplication>

// The alarm rule is given the current time here, so it has a starting moment before the first
// tick.
TMainForm::TMainForm(Services& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TMainForm>()), services_(services),
      alarm_(std::make_unique<AlarmRule>(services.clock->Now())) {
    ui->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    Timer1.setInterval(100);
    // Ticks arrive only once the event loop runs. The setup window must exist by then, because
    // CheckAlarm reads the alarm rows from its controls.
    Timer1.start();
}

// Defined here, where Ui::TMainForm and AlarmRule are complete types; the unique_ptr members could
// not delete them from the header.
TMainForm::~TMainForm() = default;

void TMainForm::SetUpControls() {
    SetUpWindowLook(this);
    QFont large = font();
    large.setPixelSize(16);
    ui->Label1->setFont(large);
    ui->CurrentTime->setFont(large);
    QFont files = font();
    files.setPixelSize(12);
    ui->FileListBox->setFont(files);
    // Labels take the size of their text.
    for (QLabel* label : {ui->Label1, ui->CurrentTime, ui->Label2, ui->Label3, ui->Label4})
        label->adjustSize();
    ui->FileListBox->setStyleSheet(
        QStringLiteral("TFileListBox { background: palette(highlighted-text); }"));
    ui->FileListBox->setFrameShadow(QFrame::Sunken);
    ui->DriveComboBox1->setFocus();

    SavePlaylist.kind = FileDialog::Save;
    SavePlaylist.title = QStringLiteral("Save playlist as...");
    SavePlaylist.filter = QStringLiteral("Winplay3 Compatible M3U Playlist (*.m3u)|*.m3u");
    SavePlaylist.defaultExt = QStringLiteral("m3u");
    // SaveListButtonClick compares the dialog's name with this exact text to decide whether to ask
    // for one, so the two must change together.
    SavePlaylist.fileName = QStringLiteral("reveillo.m3u");
    SavePlaylist.createPrompt = true;
    OpenListDialog.kind = FileDialog::Open;
    OpenListDialog.filter = QStringLiteral("Winplay3 Compatible Playlist (*.m3u)|*.m3u");
    OpenListDialog.defaultExt = QStringLiteral("m3u");
    OpenListDialog.fileMustExist = true;

    // The browser trio: drive -> directory -> files.
    ui->DriveComboBox1->ShowDirectory(ui->DirectoryListBox1->Directory());
    // Filled by hand, since the connections below do not exist yet and the directory list signals
    // only a change of directory.
    ui->FileListBox->SetDirectory(ui->DirectoryListBox1->Directory());
    connect(ui->DriveComboBox1, &TDriveComboBox::DriveChosen, ui->DirectoryListBox1,
            &TDirectoryListBox::SetDirectory);
    // ShowDirectory emits nothing, so a drive choice runs once through directory and files and
    // does not come back round.
    connect(ui->DirectoryListBox1, &TDirectoryListBox::DirectoryChanged, this,
            [this](const QString& directory) {
                ui->DriveComboBox1->ShowDirectory(directory);
                ui->FileListBox->SetDirectory(directory);
            });
}

void TMainForm::ConnectHandlers() {
    MessageBoxes& messages = *services_.messages;
    ConnectGuarded(messages, &Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    ConnectGuarded(messages, ui->Setup, &QPushButton::clicked, this, &TMainForm::SetupClick);
    ConnectGuarded(messages, ui->EditTagButton, &QPushButton::clicked, this,
                   &TMainForm::EditTagButtonClick);
    ConnectGuarded(messages, ui->AboutBoxButton, &QPushButton::clicked, this,
                   &TMainForm::AboutBoxButtonClick);
    ConnectPlayerHandlers();
    ConnectPlaylistHandlers();
}

// Resets only the counters; ClearPlaylist is what empties the two lists along with them.
void TMainForm::FormCreate() {
    PlaylistCount = 0;
    PlaylistSeconds = 0;
}

void TMainForm::FormCloseQuery(bool& canClose) {
    (void)canClose; // closing is always allowed
}

void TMainForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    // Runs before the exit call below, while the window and the services are still in use.
    RunGuarded(*services_.messages, [this] { FormClose(); });
    event->accept();
    // Closing the main window ends the program, secondary windows included.
    QCoreApplication::exit(
        0); // not quit(): that asks every window, and the setup window never closes
}

void TMainForm::SetupClick() {
    ShowWindow(setupform);
    // Blocks this window's controls while the setup window is in use. The timer does not depend on
    // the enabled state, so the clock and the alarm keep running.
    setEnabled(false);
}

void TMainForm::EditTagButtonClick() {
    setEnabled(false);
    ShowWindow(EditTag);
}

// Unlike the setup and tag windows, this one leaves the main window enabled.
void TMainForm::AboutBoxButtonClick() {
    ShowWindow(AboutBox);
}

void TMainForm::Timer1Timer() {
    ApplyControlStates();
    // One reading serves both calls, so the time shown and the time checked against the alarm
    // agree within a tick.
    const LocalDateTime now = services_.clock->Now();
    ShowClock(now);
    CheckAlarm(now);
}

// The eight buttons that depend on the playlist and the browser are switched
// here and nowhere else; setting an unchanged state costs nothing.
void TMainForm::ApplyControlStates() {
    if (PlaylistCount <= 0) {
        for (QPushButton* b : {ui->RemoveButton, ui->ShufflePlayButton, ui->PlayButton,
                               ui->SaveAsButton, ui->SaveListButton})
            b->setEnabled(false);
    } else {
        // Removing needs a selected entry, while the other four work on the whole list. With three
        // entries and none selected, only Remove is off.
        ui->RemoveButton->setEnabled(!ui->ListBox->selectedItems().isEmpty());
        for (QPushButton* b :
             {ui->ShufflePlayButton, ui->PlayButton, ui->SaveAsButton, ui->SaveListButton})
            b->setEnabled(true);
    }
    // An empty name means that nothing is selected. A new selection takes effect here at the next
    // tick, about 100 ms later at most when the event loop is idle.
    const bool fileSelected = !ui->FileListBox->FileName().isEmpty();
    for (QPushButton* b : {ui->Addbutton, ui->Playnowbutton, ui->EditTagButton})
        b->setEnabled(fileSelected);
}
