// The main window's clock, alarm and player handling.
#include "ui/windows/main_window.h"

#include "core/clock_text.h"
#include "core/volume.h"
#include "platform/mixer.h"
#include "platform/paths.h"
#include "platform/player_launcher.h"
#include "platform/player_windows.h"
#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/services.h"
#include "ui_main_window.h"

namespace {
// Closing and moving the player's window both find it by this title.
const std::string kPlayerWindowTitle = "WinPlay3";
}

void MainWindow::connectPlayerHandlers() {
    MessageBoxes& messages = *services_.messages;
    // Both volume bars share one handler, since a change of either sends the pair.
    ConnectGuarded(messages, ui->stopButton, &QPushButton::clicked, this,
                   &MainWindow::onStopClicked);
    ConnectGuarded(messages, ui->leftVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
    ConnectGuarded(messages, ui->rightVolumeBar, &QScrollBar::valueChanged, this,
                   &MainWindow::onVolumeChanged);
}

void MainWindow::showClock(const LocalDateTime& now) {
    const QString text = QString::fromStdString(ClockText(now));
    if (ui->clockLabel->text() != text)
        ui->clockLabel->setText(text);
}

void MainWindow::launchPlayer(const std::string& path) {
    if (path.empty()) {
        services_.messages->Show(QStringLiteral("DICK HEAD!"),
                                 QStringLiteral("Nothing to play? what the hell do you think "
                                                "you're doing?"),
                                 MbOk);
        return;
    }
    // Both paths are converted before either result is tested, so each one that fails shows its
    // own message. A failed player path starts nothing; a failed argument still starts the player,
    // with argv holding the program alone.
    const std::string player = shortName(fileNameBytes(playerPath_ ? playerPath_() : QString()));
    const std::string argument = shortName(path);
    if (player.empty())
        return; // there is no program to start
    std::vector<std::string> argv{player};
    if (!argument.empty())
        argv.push_back(argument);
    services_.launcher->Start(argv);
}

// The path as the player is given it; empty, after a message, when it names no file.
std::string MainWindow::shortName(const std::string& path) {
    // Callers see a failure only as an empty string, which is why launchPlayer tests both results
    // for emptiness.
    std::optional<std::string> shortForm = ShortPathForm(path);
    if (!shortForm) {
        services_.messages->Show(QStringLiteral("error!"),
                                 QStringLiteral("unable to convert to short file names!"), MbOk);
        return {};
    }
    // The optional is a local about to go, so its text is moved out rather than copied.
    return std::move(*shortForm);
}

void MainWindow::onStopClicked() {
    // The window is asked to close before the launcher stops what it started, and stopped() is
    // emitted only after both calls have returned.
    services_.windows->CloseWindow(kPlayerWindowTitle);
    services_.launcher->StopAll();
    emit stopped();
}

std::uint32_t MainWindow::volumeWord() const {
    return VolumeWord(ui->leftVolumeBar->value(), ui->rightVolumeBar->value());
}

void MainWindow::onVolumeChanged() {
    // The word is built from both bars, so moving the left one sends the right one's present value
    // again. The mixer is set first: if that raises an error, volumeChanged is not emitted.
    const std::uint32_t volume = volumeWord();
    services_.mixer->SetVolume(volume);
    emit volumeChanged(volume);
}

void MainWindow::movePlayerWindowAside() {
    services_.windows->MoveToBottom(kPlayerWindowTitle, 200, 200);
}
