#include "ui/rv_tag.h"

#include "ui/error_box.h"
#include "ui/rv_main.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_tag.h"

#include <QCloseEvent>

TEditTag::TEditTag(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TEditTag>()), services_(services) {
    ui->setupUi(this);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    ConnectGuarded(*services_.messages, ui->CancelButton, &QPushButton::clicked, this,
                   &TEditTag::CancelButtonClick);
}

TEditTag::~TEditTag() = default;

void TEditTag::CancelButtonClick() {
    hide();
    MainForm->setEnabled(true);
}

void TEditTag::FormClose() {
    MainForm->setEnabled(true);
}

// Escape clicks Cancel.
void TEditTag::reject() {
    RunGuarded(*services_.messages, [this] { CancelButtonClick(); });
}

void TEditTag::closeEvent(QCloseEvent* event) {
    RunGuarded(*services_.messages, [this] { FormClose(); });
    event->accept();
}
