// The main window's clock, alarm and player handling.
#include "ui/rv_main.h"

#include "core/alarm_rule.h"
#include "core/clock_text.h"
#include "core/volume.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/player_launcher.h"
#include "platform/player_windows.h"
#include "ui/error_box.h"
#include "ui/rv_setup.h"
#include "ui/services.h"
#include "ui/windows.h"
#include "ui_rv_main.h"
#include "ui_rv_setup.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

namespace {
// StopClick and FormClose pick out the player's window by this title.
const std::string PlayerWindowTitle = "WinPlay3";
}

void TMainForm::ConnectPlayerHandlers() {
    MessageBoxes& messages = *services_.messages;
    ConnectGuarded(messages, ui->Stop, &QPushButton::clicked, this, &TMainForm::StopClick);
    // Both bars share one handler, which reads the two values afresh, so it need not know which
    // bar moved.
    ConnectGuarded(messages, ui->VolumeControlL, &QScrollBar::valueChanged, this,
                   &TMainForm::VolumeControlLChange);
    ConnectGuarded(messages, ui->VolumeControlR, &QScrollBar::valueChanged, this,
                   &TMainForm::VolumeControlLChange);
}

void TMainForm::ShowClock(const LocalDateTime& now) {
    const QString text = QString::fromStdString(ClockText(now));
    // Ticks come far more often than the text changes; leaving early spares the label a needless
    // resize.
    if (ui->CurrentTime->text() == text)
        return;
    ui->CurrentTime->setText(text);
    ui->CurrentTime->adjustSize();
}

void TMainForm::CheckAlarm(const LocalDateTime& now) {
    // Reads a weekday's row straight from the setup window's controls whenever the rule asks for
    // it, so an edit there counts without any copy to refresh.
    const auto readRow = [](int weekday) {
        const Tsetupform::DayRow row = setupform->Row(weekday);
        return AlarmRow{row.on->isChecked(), Tsetupform::SpinValue(row.hour),
                        Tsetupform::SpinValue(row.minute)};
    };
    // The playlist is taken from the row of today's weekday at the moment the alarm goes off.
    if (alarm_->Tick(now, readRow))
        LaunchPlayer(setupform->Row(now.weekday).playlist->text());
}

// Shared by the alarm and the play buttons. The buttons pass ShortName's result, so a path that
// could not be converted arrives here empty and ends in the message below.
void TMainForm::LaunchPlayer(const QString& path) {
    if (path.isEmpty()) {
        services_.messages->Show(QStringLiteral("DICK HEAD!"),
                                 QStringLiteral("Nothing to play? what the hell do you think "
                                                "you're doing?"),
                                 MbOk);
        return;
    }
    const QString player = ShortName(setupform->ui->Winplay3Location->text());
    const QString argument = ShortName(path);
    if (player.isEmpty())
        return; // there is no program to start
    std::vector<std::string> argv{QFile::encodeName(player).toStdString()};
    // A file that cannot be converted is left out after ShortName's message, and the player starts
    // with no argument.
    if (!argument.isEmpty())
        argv.push_back(QFile::encodeName(argument).toStdString());
    services_.launcher->Start(argv);
}

// Returns an empty string on failure, after telling the user, so callers test for emptiness
// instead of catching an error. The path is converted in the file system's encoding both ways.
QString TMainForm::ShortName(const QString& path) {
    const std::optional<std::string> shortForm =
        ShortPathForm(QFile::encodeName(path).toStdString());
    if (!shortForm) {
        services_.messages->Show(QStringLiteral("error!"),
                                 QStringLiteral("unable to convert to short file names!"), MbOk);
        return {};
    }
    return QFile::decodeName(QByteArray::fromStdString(*shortForm));
}

void TMainForm::StopClick() {
    services_.windows->CloseWindow(PlayerWindowTitle);
    services_.launcher->StopAll();
}

// The mixer takes both channels in one word, so moving either bar sends left and right together.
void TMainForm::VolumeControlLChange() {
    services_.mixer->SetVolume(
        VolumeWord(ui->VolumeControlL->value(), ui->VolumeControlR->value()));
}

// Called from closeEvent. Unlike StopClick, it neither closes the player's window nor calls
// StopAll.
void TMainForm::FormClose() {
    services_.windows->MoveToBottom(PlayerWindowTitle, 200, 200);
}
