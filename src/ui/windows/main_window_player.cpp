// The main window's clock, alarm and player handling.
#include "ui/windows/main_window.h"

#include "core/alarm_rule.h"
#include "core/clock_text.h"
#include "core/volume.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/player_launcher.h"
#include "platform/player_windows.h"
#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/services.h"
#include "ui/windows/alarm_schedule.h"
#include "ui_main_window.h"

namespace {
const std::string kPlayerWindowTitle = "WinPlay3";
}

void MainWindow::connectPlayerHandlers() {
    MessageBoxes& messages = *services_.messages;
    ConnectGuarded(messages, ui->stopButton, &QPushButton::clicked, this,
                   &MainWindow::onStopClicked);
    ConnectGuarded(messages, ui->leftVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
    ConnectGuarded(messages, ui->rightVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
}

void MainWindow::showClock(const LocalDateTime& now) {
    const QString text = QString::fromStdString(ClockText(now));
    if (ui->clockLabel->text() == text)
        return;
    ui->clockLabel->setText(text);
    ui->clockLabel->adjustSize();
}

void MainWindow::checkAlarm(const LocalDateTime& now) {
    if (schedule_ == nullptr)
        return;
    const auto readRow = [this](int weekday) { return schedule_->alarmRow(weekday); };
    if (alarm_->Tick(now, readRow))
        launchPlayer(schedule_->alarmPlaylist(now.weekday));
}

void MainWindow::launchPlayer(const QString& path) {
    if (path.isEmpty()) {
        services_.messages->Show(QStringLiteral("DICK HEAD!"),
                                 QStringLiteral("Nothing to play? what the hell do you think "
                                                "you're doing?"),
                                 MbOk);
        return;
    }
    const QString player = shortName(schedule_ ? schedule_->playerPath() : QString());
    const QString argument = shortName(path);
    if (player.isEmpty())
        return; // there is no program to start
    std::vector<std::string> argv{fileNameBytes(player)};
    if (!argument.isEmpty())
        argv.push_back(fileNameBytes(argument));
    services_.launcher->Start(argv);
}

QString MainWindow::shortName(const QString& path) {
    const std::optional<std::string> shortForm = ShortPathForm(fileNameBytes(path));
    if (!shortForm) {
        services_.messages->Show(QStringLiteral("error!"),
                                 QStringLiteral("unable to convert to short file names!"), MbOk);
        return {};
    }
    return fileNameText(*shortForm);
}

void MainWindow::onStopClicked() {
    services_.windows->CloseWindow(kPlayerWindowTitle);
    services_.launcher->StopAll();
}

void MainWindow::onVolumeChanged() {
    services_.mixer->SetVolume(VolumeWord(ui->leftVolumeBar->value(), ui->rightVolumeBar->value()));
}

void MainWindow::movePlayerWindowAside() {
    services_.windows->MoveToBottom(kPlayerWindowTitle, 200, 200);
}
