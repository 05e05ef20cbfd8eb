#include "ui/rv_about.h"

#include "ui/about_text.h"
#include "ui/error_box.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_about.h"

#include "core/rtf_reader.h"

#include <QFile>
#include <stdexcept>
#include <string_view>

TAboutBox::TAboutBox(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>()), services_(services) {
    ui->setupUi(this);
    SetUpWindowLook(this);
    SetUpRichEdit();
    ConnectGuarded(*services_.messages, ui->OKButton, &QPushButton::clicked, this,
                   &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

// The design makes the box read-only with its vertical scroll bar always
// shown and lets Tab leave it; a read-only box leaves Enter to the window,
// whose default button is OK. The box keeps the palette's text-entry
// background and text colours, readable in light and dark desktop themes.
// Tab stops stand every half inch, as in rich text without a tab setting.
void TAboutBox::SetUpRichEdit() {
    ui->RichEdit1->setTabStopDistance(logicalDpiX() / 2.0);
    ui->RichEdit1->setHtml(BuiltInAboutText());
}

// The release notes beside the program replace the built-in text; when they
// cannot be read the built-in text stays and the error goes to the caller.
void TAboutBox::FormCreate() {
    const QString fileName = services_.programDir + QStringLiteral("README.RTF");
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        throw std::runtime_error("Cannot open file " + fileName.toStdString());
    const RtfResult document =
        RtfToHtml(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // The line break after the last paragraph would show as a trailing blank.
    ui->RichEdit1->setHtml(QString::fromStdString(document.html).trimmed());
}

void TAboutBox::OKButtonClick() {
    hide();
}
