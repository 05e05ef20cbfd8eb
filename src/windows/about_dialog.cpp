#include "windows/about_dialog.h"

#include "texts/about_text.h"
#include "texts/app_title.h"
#include "texts/translations.h"
#include "ui_about_dialog.h"
#include "widgets/error_box.h"
#include "widgets/picture_backdrop.h"
#include "widgets/services.h"
#include "widgets/window_look.h"

#include "core/rtf_reader.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <string_view>

AboutDialog::AboutDialog(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::AboutDialog>()), services_(services) {
    ui_->setupUi(this);
    setUpWindowLook(this);
    setUpReleaseNotesView();
    connectGuarded(*services_.messages, ui_->okButton, &QPushButton::clicked, this,
                   &AboutDialog::onOkClicked);
}

AboutDialog::~AboutDialog() = default;

// The design makes the box read-only with its vertical scroll bar always
// shown and lets Tab leave it; a read-only box leaves Enter to the window,
// whose default button is OK. The notes show as a page, in their own paper
// and ink colours (black on white unless the document says otherwise), as a
// word processor shows them, whatever the desktop theme.
// Tab stops stand every half inch, as in rich text without a tab setting.
void AboutDialog::setUpReleaseNotesView() {
    ui_->releaseNotesView->setTabStopDistance(logicalDpiX() / 2.0);
    QPalette page = ui_->releaseNotesView->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    ui_->releaseNotesView->setPalette(page);
    keepTextForPicture(ui_->versionLabel);
    ui_->versionLabel->setText(tr("Version %1").arg(appVersion()));
    ui_->releaseNotesView->setHtml(builtInAboutText());
}

void AboutDialog::loadReleaseNotes() {
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(
        localizedReleaseNotesPath(QFile::encodeName(services_.releaseNotesFile).toStdString(),
                                  spokenLanguage().toStdString())));
    if (!QFileInfo::exists(fileName)) {
        ui_->releaseNotesView->setHtml(tr("<p><i>The release notes were not found at %1.</i></p>")
                                           .arg(fileName.toHtmlEscaped()) +
                                       builtInAboutText());
        return;
    }
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot open file " + fileName.toStdString());
    const RtfResult document =
        rtfToHtml(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The line break after the last paragraph would show as a trailing blank.
    ui_->releaseNotesView->setHtml(QString::fromStdString(document.html).trimmed());
}

// The picture is decoded when the window is first shown, not while the
// program starts: most runs never open this window.
void AboutDialog::showEvent(QShowEvent* event) {
    if (ui_->backgroundImage->pixmap().isNull())
        ui_->backgroundImage->setPixmap(QPixmap(QStringLiteral(":/images/about_background.png")));
    QDialog::showEvent(event);
}

void AboutDialog::onOkClicked() {
    hide();
}
