// The main window's clock, alarm and player handling.
#include "windows/main_window.h"

#include "core/volume.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/player_launcher.h"
#include "platform/player_search.h"
#include "platform/player_stop.h"
#include "platform/player_windows.h"
#include "texts/fs_name.h"
#include "texts/moment_text.h"
#include "texts/problem_text.h"
#include "ui_main_window.h"
#include "widgets/error_box.h"
#include "widgets/services.h"

void MainWindow::connectPlayerHandlers() {
    MessageBoxes& messages = *services_.messages;
    connectGuarded(messages, ui_->stopButton, &QPushButton::clicked, this,
                   &MainWindow::onStopClicked);
    connectGuarded(messages, ui_->leftVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
    connectGuarded(messages, ui_->rightVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
}

void MainWindow::showClock(const LocalDateTime& now) {
    const QString text = clockDisplayText(now);
    if (ui_->clockLabel->text() != text)
        ui_->clockLabel->setText(text);
}

void MainWindow::launchPlayer(const std::string& path) {
    if (path.empty()) {
        services_.messages->show(this, tr("DICK HEAD!"),
                                 tr("Nothing to play? what the hell do you think "
                                    "you're doing?"),
                                 MbOk);
        return;
    }
    const std::string player = fileNameBytes(playerPath_ ? playerPath_() : QString());
    if (const std::optional<PlayerProblem> problem = playerProblem(player)) {
        services_.messages->show(this, tr("Player"), playerProblemText(player, *problem),
                                 MbOk | MbIconStop);
        return; // there is no program to start
    }
    const std::string argument = shortName(path);
    std::vector<std::string> argv{player};
    if (!argument.empty())
        argv.push_back(argument);
    services_.launcher->start(argv);
}

// The path as the player is given it; empty, after a message, when it names no file.
std::string MainWindow::shortName(const std::string& path) {
    std::optional<std::string> shortForm = shortPathForm(path);
    if (!shortForm) {
        services_.messages->show(this, tr("error!"), tr("unable to convert to short file names!"),
                                 MbOk);
        return {};
    }
    return std::move(*shortForm);
}

void MainWindow::onStopClicked() {
    endPlayback();
    emit stopped();
}

// What Stop ends, the play buttons end too before they start anything: the player's window and
// every player started here or by an earlier run. One playback at a time, as with the
// single-window player: a second Play replaces the first instead of playing over it.
void MainWindow::endPlayback() {
    stopPlayers(*services_.windows, *services_.launcher);
}

std::uint32_t MainWindow::volumeWord() const {
    return ::volumeWord(ui_->leftVolumeBar->value(), ui_->rightVolumeBar->value());
}

void MainWindow::onVolumeChanged() {
    const std::uint32_t volume = volumeWord();
    services_.mixer->setVolume(volume);
    emit volumeChanged(volume);
}

void MainWindow::movePlayerWindowAside() {
    services_.windows->moveToBottom(kPlayerWindowTitle, 200, 200);
}
