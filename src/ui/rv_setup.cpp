/*
 * Runs the setup dialog: buttons call guarded handlers, browse buttons fill the path fields
 * through two file dialogs, and leaving the dialog makes the main window usable again. FormCreate
 * loads the settings before anything else, because its two later checks read controls that loading
 * fills. After that the controls hold the working state: BitBtn1Click writes them to the file,
 * CancelButtonClick reads the file back over them, and BitBtn2Click or a keyboard close only hides
 * the dialog, edits kept. MainForm must exist before FormCreate runs, since loading reaches into
 * its controls as well.
 */
#include "ui/rv_setup.h"

#include "ui/error_box.h"
#include "ui/rv_main.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_setup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>

// setupUi runs first because the later steps dereference the widgets it creates. Settings are not
// loaded here but in FormCreate.
Tsetupform::Tsetupform(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Tsetupform>()), services_(services) {
    ui->setupUi(this);
    SetUpWindowLook(this);
    SetUpControls();
    ConnectHandlers();
}

// Defined here, where ui_rv_setup.h makes Ui::Tsetupform a complete type; the unique_ptr in the
// header could not delete it otherwise.
Tsetupform::~Tsetupform() = default;

void Tsetupform::SetUpControls() {
    ui->CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));

    PlaylistBrowse.kind = FileDialog::Open;
    PlaylistBrowse.filter = QStringLiteral("Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3");
    PlaylistBrowse.defaultExt = QStringLiteral("m3u");
    PlaylistBrowse.fileMustExist = true;
    // Linux programs have no common name or extension: the dialog lists executable files.
    WinplayFindDialog.kind = FileDialog::Open;
    WinplayFindDialog.filter = QStringLiteral("Executable files (*)|*");
    WinplayFindDialog.executablesOnly = true;
    WinplayFindDialog.fileMustExist = true;
}

void Tsetupform::ConnectHandlers() {
    MessageBoxes& messages = *services_.messages;
    // bind is used only inside this function, so its reference captures do not outlive it. The
    // guard turns an error thrown by a handler, such as a failed save, into an error box instead
    // of letting it escape into Qt's event loop.
    const auto bind = [&](QPushButton* button, void (Tsetupform::*handler)()) {
        ConnectGuarded(messages, button, &QPushButton::clicked, this, handler);
    };
    bind(ui->BitBtn1, &Tsetupform::BitBtn1Click);
    bind(ui->BitBtn2, &Tsetupform::BitBtn2Click);
    bind(ui->CancelButton, &Tsetupform::CancelButtonClick);
    bind(ui->MondayBrowseButton, &Tsetupform::MondayBrowseButtonClick);
    bind(ui->ThuesdayBrowse, &Tsetupform::ThuesdayBrowseClick);
    bind(ui->WednesdayBrowseButton, &Tsetupform::WednesdayBrowseButtonClick);
    bind(ui->ThursdayBrowsebutton, &Tsetupform::ThursdayBrowsebuttonClick);
    bind(ui->FridayBrowsebutton, &Tsetupform::FridayBrowsebuttonClick);
    bind(ui->SaterdayBrowseButton, &Tsetupform::SaterdayBrowseButtonClick);
    bind(ui->SundayBrowsebutton, &Tsetupform::SundayBrowsebuttonClick);
    bind(ui->Winplay3Browse, &Tsetupform::Winplay3BrowseClick);
}

// The pointers belong to the dialog's ui and must not be deleted. Any number outside 1 to 6, not
// just 7, gives the Saterday row, so callers have to pass a valid weekday. The settings loops
// count from Monday and convert: index 0 becomes 2, index 6 becomes 1.
Tsetupform::DayRow Tsetupform::Row(int weekday) const {
    switch (weekday) {
    case 1:
        return {ui->SundayON, ui->SundayH, ui->SundayMin, ui->SundayPlaylist};
    case 2:
        return {ui->MondayOn, ui->MondayH, ui->MondayMIN, ui->MondayPlaylist};
    case 3:
        return {ui->thuesdayON, ui->ThuesdayH, ui->ThuesdayMIN, ui->ThuesdayPlaylist};
    case 4:
        return {ui->WednesdayON, ui->WednesdayH, ui->WednesdayMIN, ui->WednesdayPlaylist};
    case 5:
        return {ui->ThursdayON, ui->ThursdayH, ui->ThursdayMin, ui->ThursdayPlaylist};
    case 6:
        return {ui->FridayON, ui->FridayH, ui->FridayMin, ui->FridayPlaylist};
    default:
        return {ui->SaterdayON, ui->SaterdayH, ui->SaterdayMin, ui->SaterdayPlaylist};
    }
}

// Reads the text rather than value(), so a box standing empty counts as 0, where value() would
// still return the last accepted number. "07" gives 7.
int Tsetupform::SpinValue(const QSpinBox* box) {
    bool ok = false;
    const int value = box->cleanText().toInt(&ok);
    return ok ? value : 0;
}

void Tsetupform::FormCreate() {
    LoadSettings();
    // With no player path the dialog opens by itself and the main window stays disabled until one
    // of the leaving handlers enables it. With a path the dialog stays hidden.
    if (ui->Winplay3Location->text().isEmpty()) {
        MainForm->setEnabled(false);
        ShowWindow(this); // shown, raised and activated: in front of the main window
    }
    if (ui->StartMinimized->isChecked()) {
        // The whole application goes to the taskbar: every window it shows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // showMinimized would make a hidden window appear, so only visible ones are taken; the
            // type test passes over popups and tooltips. A setup dialog shown just above is
            // minimized too.
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                window->showMinimized();
        }
    }
}

// The check asks for some text, not for an existing file. While the path is empty nothing is
// written and the dialog stays open.
void Tsetupform::BitBtn1Click() {
    if (ui->Winplay3Location->text().isEmpty()) {
        services_.messages->Show(
            QStringLiteral("Error!"),
            QStringLiteral("You must specify a path for Winplay3 before exiting setup!"),
            MbIconInformation | MbOk);
        return;
    }
    SaveSettings(); // a failed save ends here: the window stays open, the main window disabled
    MainForm->setEnabled(true);
    hide();
}

void Tsetupform::BitBtn2Click() {
    MainForm->setEnabled(true);
    hide();
}

// Undo reaches beyond this dialog: LoadSettings also sets the main window's volume bars and
// directory list from the file.
void Tsetupform::CancelButtonClick() {
    LoadSettings();
}

// Puts the file the user confirms into the edit; a cancelled dialog changes nothing.
void Tsetupform::BrowseInto(FileDialog& dialog, QLineEdit* edit) {
    if (dialog.Execute(*services_.dialogs))
        edit->setText(dialog.fileName);
}

void Tsetupform::MondayBrowseButtonClick() {
    BrowseInto(PlaylistBrowse, ui->MondayPlaylist);
}

void Tsetupform::ThuesdayBrowseClick() {
    BrowseInto(PlaylistBrowse, ui->ThuesdayPlaylist);
}

void Tsetupform::WednesdayBrowseButtonClick() {
    BrowseInto(PlaylistBrowse, ui->WednesdayPlaylist);
}

void Tsetupform::ThursdayBrowsebuttonClick() {
    BrowseInto(PlaylistBrowse, ui->ThursdayPlaylist);
}

void Tsetupform::FridayBrowsebuttonClick() {
    BrowseInto(PlaylistBrowse, ui->FridayPlaylist);
}

void Tsetupform::SaterdayBrowseButtonClick() {
    BrowseInto(PlaylistBrowse, ui->SaterdayPlaylist);
}

void Tsetupform::SundayBrowsebuttonClick() {
    BrowseInto(PlaylistBrowse, ui->SundayPlaylist);
}

void Tsetupform::Winplay3BrowseClick() {
    BrowseInto(WinplayFindDialog, ui->Winplay3Location);
}

// A keyboard close (Escape, the window manager's close) leaves the window as
// OK does, so the main window is never left disabled with no window to enable it.
void Tsetupform::reject() {
    LeaveWithoutSaving();
}

// Ignoring the event keeps Qt from closing the window itself; BitBtn2Click does the hiding.
void Tsetupform::closeEvent(QCloseEvent* event) {
    event->ignore();
    LeaveWithoutSaving();
}

// Qt calls reject and closeEvent directly, not through ConnectGuarded, so the guard has to be
// applied here.
void Tsetupform::LeaveWithoutSaving() {
    RunGuarded(*services_.messages, [this] { BitBtn2Click(); });
}
