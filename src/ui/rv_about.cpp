#include "ui/rv_about.h"

#include "ui/error_box.h"
#include "ui/services.h"
#include "ui_rv_about.h"

TAboutBox::TAboutBox(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TAboutBox>()), services_(services) {
    ui->setupUi(this);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    ConnectGuarded(*services_.messages, ui->OKButton, &QPushButton::clicked, this,
                   &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {}

void TAboutBox::OKButtonClick() {
    hide();
}
