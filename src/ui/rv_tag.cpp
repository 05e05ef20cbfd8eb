/*
 * Edits the ID3v1 tag of the file selected in the main window's browser, with TagRecord as the
 * station between file and fields. Loading goes from ReadTag through TagRecord to ShowTag; saving
 * goes from TakeFields through TagRecord to WriteTag, followed by a reread. Two flags decide when
 * a load is due, so that returning from a message box keeps what the user typed. Saving, wiping,
 * cancelling and closing all end by enabling the main window, unless an error or a failed reread
 * stops them first.
 */
#include "ui/rv_tag.h"

#include "ui/error_box.h"
#include "ui/rv_about.h"
#include "ui/rv_main.h"
#include "ui/rv_setup.h"
#include "ui/services.h"
#include "ui/tag_fields.h"
#include "ui/windows.h"
#include "ui_rv_main.h"
#include "ui_rv_tag.h"

#include "core/rv_id3.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyle>
#include <QWindow>

namespace {

// Four digit positions that may each stay empty, an empty one shown as an underscore.
const QString YearMask = QStringLiteral("0000;_");
const std::string UntaggedYear = "19  ";

// Whether the window is one of the program's own windows (not a message box).
bool IsProgramWindow(const QWindow* window) {
    // A form pointer may still be null and is then skipped. The caller passes a non-null window; a
    // null one would match a form whose native window does not exist yet.
    for (const QWidget* form : {static_cast<QWidget*>(MainForm), static_cast<QWidget*>(setupform),
                                static_cast<QWidget*>(AboutBox)}) {
        if (form && form->windowHandle() == window)
            return true;
    }
    return false;
}

// A caption keeps its designed box; when the desktop font makes it wider than
// the box, a narrower cut of the font is used.
void FitCaption(QLabel* label) {
    // Each pass measures the current font and narrows it only if the text is still too wide. The
    // stretches tried are 87, 82 and 77; the next, 72, lies below Condensed (75) and ends the
    // loop, so a very long caption stays at 77 even if it does not fit.
    QFont font = label->font();
    for (int stretch = QFont::SemiCondensed;
         stretch >= QFont::Condensed &&
         QFontMetrics(font).horizontalAdvance(label->text()) > label->width();
         stretch -= 5) {
        font.setStretch(stretch);
    }
    label->setFont(font);
}

} // namespace

TEditTag::TEditTag(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TEditTag>()), services_(services) {
    ui->setupUi(this);
    SetUpControls();
    ConnectHandlers();
}

// Defined where Ui::TEditTag is complete, as the unique_ptr needs for deleting it.
TEditTag::~TEditTag() = default;

void TEditTag::SetUpControls() {
    SetUpWindowLook(this);
    for (QLabel* label : {ui->Label1, ui->label10, ui->Label2, ui->Label3, ui->Label4, ui->Label5})
        FitCaption(label);
    // The mask is set before the text, so that the starting year is laid into its four positions.
    ui->Year->setInputMask(YearMask);
    ui->Year->setText(YearForField(UntaggedYear));
    ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    ui->SaveButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui->Title->setFocus();
}

void TEditTag::ConnectHandlers() {
    MessageBoxes& messages = *services_.messages;
    ConnectGuarded(messages, ui->SaveButton, &QPushButton::clicked, this,
                   &TEditTag::SaveButtonClick);
    ConnectGuarded(messages, ui->CancelButton, &QPushButton::clicked, this,
                   &TEditTag::CancelButtonClick);
    ConnectGuarded(messages, ui->BitBtn1, &QPushButton::clicked, this, &TEditTag::BitBtn1Click);
    // The signal comes from the application, so it reports focus for windows other than this one.
    // The handler only sets flags and needs no guard.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TEditTag::NoteFocusWindow);
}

// Focus going from editor to message box and back requests no reload, because the box is not a
// program window. A null window, as when another application takes the focus, requests none
// either.
void TEditTag::NoteFocusWindow(QWindow* window) {
    // The fields reload when the editor becomes active again after the user
    // went from it to another window of the program.
    if (window == windowHandle())
        activeSinceLoad_ = true;
    else if (window && activeSinceLoad_ && IsProgramWindow(window))
        reloadOnActivate_ = true;
}

// The browser's selected file, as the file system names it.
std::string TEditTag::SelectedFile() const {
    return QFile::encodeName(MainForm->ui->FileListBox->FileName()).toStdString();
}

void TEditTag::FormActivate() {
    ui->Filename->setText(MainForm->ui->FileListBox->FileName());
    ShowTag(ReadTag(SelectedFile()));
}

// For an untagged file TagRecord is not consulted: the text fields are emptied and the year gets
// its placeholder.
void TEditTag::ShowTag(bool tagged) {
    ui->Title->setText(tagged ? TagTextForDisplay(TagRecord.Title) : QString());
    ui->Artist->setText(tagged ? TagTextForDisplay(TagRecord.Artist) : QString());
    ui->Album->setText(tagged ? TagTextForDisplay(TagRecord.Album) : QString());
    ui->Comment->setText(tagged ? TagTextForDisplay(TagRecord.Comment) : QString());
    ui->Year->setText(YearForField(tagged ? TagRecord.Year : UntaggedYear));
}

// Overwrites TagRecord, each text converted with the capacity of its own fixed-width tag field.
// Genre is not read from a field; it is set to 0.
void TEditTag::TakeFields() {
    TagRecord.Title = TagTextFromField(ui->Title->text(), TitleCapacity);
    TagRecord.Artist = TagTextFromField(ui->Artist->text(), ArtistCapacity);
    TagRecord.Album = TagTextFromField(ui->Album->text(), AlbumCapacity);
    // displayText keeps the underscores of empty positions, while text() drops them: "19__" would
    // arrive as "19" and a gap between digits would be lost.
    TagRecord.Year = YearFromField(ui->Year->displayText());
    TagRecord.Comment = TagTextFromField(ui->Comment->text(), CommentCapacity);
    TagRecord.Genre = 0;
}

void TEditTag::SaveButtonClick() {
    // Looked up once, so that the write and the reread concern the same file.
    const std::string file = SelectedFile();
    TakeFields();
    WriteTag(file);
    // The check is whether a tag can be read back. If not, the editor stays open with the entries
    // intact for another try.
    if (!ReadTag(file)) {
        services_.messages->Show(QStringLiteral("Error %1").arg(128),
                                 QStringLiteral("Unable to write ID3 Tag to the file you "
                                                "specified, be sure you are NOT currently playing "
                                                "it! Click CANCEL if you changed your mind."),
                                 MbIconStop | MbOk);
        return;
    }
    MainForm->ui->StatusBar->SetPanelText(2, u'"' + TagTextForDisplay(TagRecord.Title) +
                                                 QStringLiteral("\" by ") +
                                                 TagTextForDisplay(TagRecord.Artist));
    Leave();
}

void TEditTag::CancelButtonClick() {
    Leave();
}

// Wipes at once, without asking. If WipeTag throws, Leave is not reached and the editor stays
// open.
void TEditTag::BitBtn1Click() {
    WipeTag(SelectedFile());
    Leave();
}

// Does not hide the window as Leave does, because Qt hides it once closeEvent accepts the event.
void TEditTag::FormClose() {
    MainForm->setEnabled(true);
}

void TEditTag::Leave() {
    hide();
    MainForm->setEnabled(true);
}

// WindowActivate comes on every activation, also after a message box; Activated sorts out which
// ones need a load.
bool TEditTag::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Activated();
    return handled;
}

void TEditTag::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The fields are loaded as the window appears, whether or not the window
    // system activates it: a Save must never write fields that were not loaded.
    reloadOnActivate_ = true;
    Activated();
}

// The flags are cleared before loading. If FormActivate fails, closing the error box activates the
// editor again, and a flag still set would start the same load over. It also means the activation
// following showEvent does not read the file twice.
void TEditTag::Activated() {
    if (!reloadOnActivate_)
        return;
    reloadOnActivate_ = false;
    activeSinceLoad_ = false;
    RunGuarded(*services_.messages, [this] { FormActivate(); });
}

// Escape clicks Cancel.
void TEditTag::reject() {
    RunGuarded(*services_.messages, [this] { CancelButtonClick(); });
}

void TEditTag::closeEvent(QCloseEvent* event) {
    RunGuarded(*services_.messages, [this] { FormClose(); });
    event->accept();
}
