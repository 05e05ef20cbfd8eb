#include "ui/rv_setup.h"

#include "ui/error_box.h"
#include "ui/rv_main.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_setup.h"

#include <QCloseEvent>

Tsetupform::Tsetupform(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::Tsetupform>()), services_(services) {
    ui->setupUi(this);
    setFixedSize(size());
    setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    QFont base = font();
    base.setPixelSize(11);
    setFont(base);
    ConnectGuarded(*services_.messages, ui->BitBtn2, &QPushButton::clicked, this,
                   &Tsetupform::BitBtn2Click);
}

Tsetupform::~Tsetupform() = default;

Tsetupform::DayRow Tsetupform::Row(int weekday) const {
    switch (weekday) {
    case 1: return {ui->SundayON, ui->SundayH, ui->SundayMin, ui->SundayPlaylist};
    case 2: return {ui->MondayOn, ui->MondayH, ui->MondayMIN, ui->MondayPlaylist};
    case 3: return {ui->thuesdayON, ui->ThuesdayH, ui->ThuesdayMIN, ui->ThuesdayPlaylist};
    case 4: return {ui->WednesdayON, ui->WednesdayH, ui->WednesdayMIN, ui->WednesdayPlaylist};
    case 5: return {ui->ThursdayON, ui->ThursdayH, ui->ThursdayMin, ui->ThursdayPlaylist};
    case 6: return {ui->FridayON, ui->FridayH, ui->FridayMin, ui->FridayPlaylist};
    default: return {ui->SaterdayON, ui->SaterdayH, ui->SaterdayMin, ui->SaterdayPlaylist};
    }
}

int Tsetupform::SpinValue(const QSpinBox* box) {
    bool ok = false;
    const int value = box->cleanText().toInt(&ok);
    return ok ? value : 0;
}

void Tsetupform::FormCreate() {
    if (ui->Winplay3Location->text().isEmpty()) {
        MainForm->setEnabled(false);
        ShowWindow(this);
        activateWindow();
    }
}

void Tsetupform::BitBtn2Click() {
    MainForm->setEnabled(true);
    hide();
}

// A keyboard close (Escape, the window manager's close) leaves the window as
// OK does, so the main window is never left disabled with no window to enable it.
void Tsetupform::reject() {
    LeaveWithoutSaving();
}

void Tsetupform::closeEvent(QCloseEvent* event) {
    event->ignore();
    LeaveWithoutSaving();
}

void Tsetupform::LeaveWithoutSaving() {
    RunGuarded(*services_.messages, [this] { BitBtn2Click(); });
}
