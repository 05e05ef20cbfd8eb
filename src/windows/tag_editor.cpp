#include "windows/tag_editor.h"

#include "texts/app_title.h"
#include "texts/fs_name.h"
#include "texts/playlist_text.h"
#include "texts/problem_text.h"
#include "texts/tag_fields.h"
#include "ui_tag_editor.h"
#include "widgets/error_box.h"
#include "widgets/services.h"
#include "widgets/window_look.h"

#include "core/id3v1.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QWindow>

namespace {

const QString kYearMask = QStringLiteral("0000;_");
const std::string kUntaggedYear = "19  ";

// A caption keeps its designed box; when the desktop font makes it wider than
// the box, a narrower cut of the font is used.
void fitCaption(QLabel* label) {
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

TagEditor::TagEditor(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TagEditor>()), services_(services) {
    ui_->setupUi(this);
    setUpControls();
    connectHandlers();
}

TagEditor::~TagEditor() = default;

void TagEditor::setUpControls() {
    setUpWindowLook(this);
    for (QLabel* label : {ui_->fileNameLabel, ui_->titleLabel, ui_->artistLabel, ui_->albumLabel,
                          ui_->yearLabel, ui_->commentLabel})
        fitCaption(label);
    ui_->yearEdit->setInputMask(kYearMask);
    ui_->yearEdit->setText(yearForField(kUntaggedYear));
    ui_->wipeButton->setIcon(QIcon(QStringLiteral(":/images/icons/wipe.png")));
    ui_->saveButton->setIcon(QIcon(QStringLiteral(":/images/icons/ok.png")));
    ui_->cancelButton->setIcon(QIcon(QStringLiteral(":/images/icons/cancel.png")));
    ui_->titleEdit->setFocus();
}

void TagEditor::connectHandlers() {
    MessageBoxes& messages = *services_.messages;
    connectGuarded(messages, ui_->saveButton, &QPushButton::clicked, this,
                   &TagEditor::onSaveClicked);
    connectGuarded(messages, ui_->cancelButton, &QPushButton::clicked, this,
                   &TagEditor::onCancelClicked);
    connectGuarded(messages, ui_->wipeButton, &QPushButton::clicked, this,
                   &TagEditor::onWipeClicked);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TagEditor::noteFocusWindow);
}

void TagEditor::setSelectedFileSource(std::function<std::string()> selectedFile) {
    selectedFile_ = std::move(selectedFile);
}

void TagEditor::setSiblingWindows(std::vector<const QWidget*> windows) {
    siblings_ = std::move(windows);
}

// Whether the window is one of the program's other windows (not a message box).
bool TagEditor::isSiblingWindow(const QWindow* window) const {
    for (const QWidget* sibling : siblings_) {
        if (sibling->windowHandle() == window)
            return true;
    }
    return false;
}

void TagEditor::noteFocusWindow(QWindow* window) {
    // The fields reload when the editor becomes active again after the user
    // went from it to another window of the program.
    if (window == windowHandle())
        activeSinceLoad_ = true;
    else if (window && activeSinceLoad_ && isSiblingWindow(window))
        reloadOnActivate_ = true;
}

// The browser's selected file, as the file system names it.
std::string TagEditor::selectedFile() const {
    return selectedFile_ ? selectedFile_() : std::string();
}

void TagEditor::loadFields() {
    ui_->fileNameEdit->setText(fileNameText(selectedFile()));
    showTag(readTag(selectedFile()));
}

// An untagged file shows empty fields and a blank year.
void TagEditor::showTag(const std::optional<Id3v1Tag>& tag) {
    const Id3v1Tag shown = tag.value_or(Id3v1Tag{"", "", "", kUntaggedYear, "", 0});
    ui_->titleEdit->setText(tagText(shown.title));
    ui_->artistEdit->setText(tagText(shown.artist));
    ui_->albumEdit->setText(tagText(shown.album));
    ui_->commentEdit->setText(tagText(shown.comment));
    ui_->yearEdit->setText(yearForField(shown.year));
}

Id3v1Tag TagEditor::fields() const {
    Id3v1Tag tag;
    tag.title = tagTextFromField(ui_->titleEdit->text(), kTitleCapacity);
    tag.artist = tagTextFromField(ui_->artistEdit->text(), kArtistCapacity);
    tag.album = tagTextFromField(ui_->albumEdit->text(), kAlbumCapacity);
    tag.year = yearFromField(ui_->yearEdit->displayText());
    tag.comment = tagTextFromField(ui_->commentEdit->text(), kCommentCapacity);
    return tag;
}

// Nothing is written while a field holds a character the tag cannot store; a
// write that fails leaves the editor open with the user's entries. The tag
// read back after writing is what the status shows.
void TagEditor::onSaveClicked() {
    if (refuseCharactersOutsideLatin1())
        return;
    const std::string file = selectedFile();
    try {
        writeTag(file, fields());
    } catch (const FileError& error) {
        showWriteFailure(pathCauseText(error.failure()));
        return;
    }
    const std::optional<Id3v1Tag> written = readTag(file);
    if (!written) {
        showWriteFailure(QString()); // the file changed or went away right after the write
        return;
    }
    emit statusTextChanged(titleByArtistText(tagText(written->title), tagText(written->artist)));
    leave();
}

// Names the characters that Latin-1 lacks, from every text field, and puts the
// focus on the first field holding one. True when there were any.
bool TagEditor::refuseCharactersOutsideLatin1() {
    QStringList outside;
    QLineEdit* firstField = nullptr;
    for (QLineEdit* field : {ui_->titleEdit, ui_->artistEdit, ui_->albumEdit, ui_->commentEdit}) {
        for (const QString& character : charactersOutsideLatin1(field->text())) {
            if (!outside.contains(character))
                outside += character;
            firstField = firstField ? firstField : field;
        }
    }
    if (!firstField)
        return false;
    services_.messages->show(this, appTitle(),
                             tr("An ID3 tag can only hold Western European (Latin-1) "
                                "characters. Please replace these characters: %1")
                                 .arg(outside.join(u' ')),
                             MbIconStop | MbOk);
    firstField->setFocus();
    return true;
}

// The reason, when there is one, goes on a line of its own under the message.
void TagEditor::showWriteFailure(const QString& reason) {
    QString text = tr("Unable to write ID3 Tag to the file you specified, be sure you are NOT "
                      "currently playing it! Click CANCEL if you changed your mind.");
    if (!reason.isEmpty())
        text += u'\n' + reason;
    services_.messages->show(this, tr("Error %1").arg(128), text, MbIconStop | MbOk);
}

void TagEditor::onCancelClicked() {
    leave();
}

void TagEditor::onWipeClicked() {
    wipeTag(selectedFile());
    leave();
}

void TagEditor::leave() {
    hide();
    emit closed();
}

bool TagEditor::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        activated();
    return handled;
}

void TagEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The fields are loaded as the window appears, whether or not the window
    // system activates it: a Save must never write fields that were not loaded.
    reloadOnActivate_ = true;
    activated();
}

void TagEditor::activated() {
    if (!reloadOnActivate_)
        return;
    reloadOnActivate_ = false;
    activeSinceLoad_ = false;
    runGuarded(*services_.messages, this, [this] { loadFields(); });
}

// Escape clicks Cancel.
void TagEditor::reject() {
    runGuarded(*services_.messages, this, [this] { onCancelClicked(); });
}

void TagEditor::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
