#include "windows/main_window.h"

#include "texts/fs_name.h"
#include "texts/moment_text.h"
#include "ui_main_window.h"
#include "widgets/error_box.h"
#include "widgets/picture_backdrop.h"
#include "widgets/services.h"
#include "widgets/setting_range_control.h"
#include "widgets/window_look.h"
#include "widgets/window_roles.h"

#include "core/clock_tick.h"
#include "core/local_time.h"
#include "core/settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>

namespace {

QString directoryPart(const QString& fileName) {
    return fileName.left(fileName.lastIndexOf('/') + 1);
}

// Wide enough for the longest day name with the widest digits, and for the text the label
// starts with.
QSize clockLabelSize(const QFontMetrics& metrics, const QString& startText) {
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QChar(digit)));
    int widestDay = 0;
    for (int weekday = 1; weekday <= 7; ++weekday)
        widestDay = std::max(widestDay, metrics.horizontalAdvance(dayText(weekday)));
    const int width =
        widestDay + metrics.horizontalAdvance(QStringLiteral(" - ::")) + 6 * widestDigit;
    return {std::max(width, metrics.horizontalAdvance(startText)), metrics.height()};
}

} // namespace

MainWindow::MainWindow(Services& services)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::MainWindow>()), services_(services) {
    installWindowRoles();
    ui_->setupUi(this);
    setUpControls();
    setUpDialogs();
    setUpBrowser();
    connectHandlers();
    applyControlStates();
    // One wake-up a second, on the second: the clock text and the alarm need no more.
    clockTimer_.setSingleShot(true);
    clockTimer_.setTimerType(Qt::PreciseTimer);
    clockTimer_.start(msToNextSecond(services.clock->now()));
}

MainWindow::~MainWindow() = default;

void MainWindow::setPlayerPathSource(std::function<QString()> playerPath) {
    playerPath_ = std::move(playerPath);
}

void MainWindow::setKeepRunningSource(std::function<bool()> keepRunning) {
    keepRunning_ = std::move(keepRunning);
}

void MainWindow::setUpControls() {
    setUpWindowLook(this);
    QFont large = font();
    large.setPixelSize(16);
    ui_->playlistLabel->setFont(large);
    ui_->clockLabel->setFont(large);
    QFont files = font();
    files.setPixelSize(12);
    ui_->fileList->setFont(files);
    // Labels take the size of their text; the clock's size fits every text it
    // shows, so a new second repaints it without measuring it again.
    for (QLabel* label : {ui_->playlistLabel, ui_->volumeLabel, ui_->leftLabel, ui_->rightLabel})
        label->adjustSize();
    for (QLabel* label : {ui_->playlistLabel, ui_->clockLabel, ui_->volumeLabel, ui_->leftLabel,
                          ui_->rightLabel, ui_->nextAlarmLabel})
        keepTextForPicture(label);
    ui_->clockLabel->setFixedSize(
        clockLabelSize(ui_->clockLabel->fontMetrics(), ui_->clockLabel->text()));
    // Opaque over its own copy of the picture behind it, so that a new second repaints the
    // label alone and not the picture as well.
    standOnPicture(ui_->clockLabel, ui_->backgroundImage);
    // The file list stands out in the highlighted-text colour; its text takes
    // whichever of black and white reads on it, also under a dark theme.
    QPalette filesPalette = ui_->fileList->palette();
    const QColor paper = filesPalette.color(QPalette::HighlightedText);
    filesPalette.setColor(QPalette::Base, paper);
    filesPalette.setColor(QPalette::Text, paper.lightness() > 127 ? Qt::black : Qt::white);
    ui_->fileList->setPalette(filesPalette);
    ui_->fileList->setFrameShadow(QFrame::Sunken);
    for (VolumeBar* bar : {ui_->leftVolumeBar, ui_->rightVolumeBar})
        applySettingRange(bar, kVolumeRange);
    ui_->driveCombo->setFocus();
}

void MainWindow::setUpDialogs() {
    savePlaylistDialog_.kind = FileDialog::Save;
    savePlaylistDialog_.title = tr("Save playlist as...");
    savePlaylistDialog_.filter = tr("Winplay3 Compatible M3U Playlist (*.m3u)|*.m3u");
    savePlaylistDialog_.defaultExt = QStringLiteral("m3u");
    savePlaylistDialog_.fileName = QStringLiteral("reveillo.m3u");
    savePlaylistDialog_.createPrompt = true;
    openPlaylistDialog_.kind = FileDialog::Open;
    openPlaylistDialog_.filter = tr("Winplay3 Compatible Playlist (*.m3u)|*.m3u");
    openPlaylistDialog_.defaultExt = QStringLiteral("m3u");
    openPlaylistDialog_.fileMustExist = true;
}

// The browser trio: drive -> directory -> files.
void MainWindow::setUpBrowser() {
    ui_->driveCombo->showDirectory(ui_->directoryList->directoryPath());
    ui_->fileList->setDirectoryPath(ui_->directoryList->directoryPath());
    connect(ui_->driveCombo, &DriveComboBox::driveChosen, ui_->directoryList,
            [this](const QByteArray& directory) {
                ui_->directoryList->setDirectoryPath(directory.toStdString());
            });
    connect(ui_->directoryList, &DirectoryListBox::directoryChanged, this, [this] {
        ui_->driveCombo->showDirectory(ui_->directoryList->directoryPath());
        ui_->fileList->setDirectoryPath(ui_->directoryList->directoryPath());
    });
}

void MainWindow::connectHandlers() {
    MessageBoxes& messages = *services_.messages;
    connectGuarded(messages, &clockTimer_, &QTimer::timeout, this, &MainWindow::onClockTimeout);
    connectGuarded(messages, ui_->setupButton, &QPushButton::clicked, this,
                   &MainWindow::onSetupClicked);
    connectGuarded(messages, ui_->editTagButton, &QPushButton::clicked, this,
                   &MainWindow::onEditTagClicked);
    connectGuarded(messages, ui_->aboutButton, &QPushButton::clicked, this,
                   &MainWindow::onAboutClicked);
    connectPlayerHandlers();
    connectPlaylistHandlers();
}

// A spin box brings a value outside its range to the nearer end, so do the bars.
void MainWindow::apply(const Settings& settings) {
    // The directory list ignores an empty name, one that is not a directory
    // and the directory it already shows.
    ui_->directoryList->setDirectoryPath(settings.lastPlaylistDir);
    openPlaylistDialog_.initialDir = fileNameText(settings.lastPlaylistOpen);
    // Left before right; a bar whose position changes runs the volume handler.
    ui_->leftVolumeBar->setValue(settings.volumeLeft);
    ui_->rightVolumeBar->setValue(settings.volumeRight);
}

void MainWindow::collect(Settings& settings) const {
    settings.lastPlaylistDir = ui_->directoryList->directoryPath();
    const FileDialog& open = openPlaylistDialog_;
    settings.lastPlaylistOpen =
        fileNameBytes(open.fileName.isEmpty() ? open.initialDir : directoryPart(open.fileName));
    settings.volumeLeft = ui_->leftVolumeBar->value();
    settings.volumeRight = ui_->rightVolumeBar->value();
}

std::string MainWindow::selectedFile() const {
    return ui_->fileList->selectedPath();
}

const PlaylistList& MainWindow::playlist() const {
    return *ui_->playlistList;
}

void MainWindow::showFileStatus(const QString& text) {
    ui_->statusBar->setPanelText(2, text);
}

void MainWindow::showNextAlarm(const QString& text) {
    if (ui_->nextAlarmLabel->text() != text)
        ui_->nextAlarmLabel->setText(text);
}

// Closed, the window hides; the program goes on for its alarms or ends.
void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!keepRunning_ || !keepRunning_())
        endProgram();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        emit clockWatchedChanged();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit clockWatchedChanged();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit clockWatchedChanged();
}

bool MainWindow::clockWatched() const {
    return isVisible() && !isMinimized();
}

void MainWindow::setClockRunning(bool running) {
    if (!running)
        clockTimer_.stop();
    else if (!clockTimer_.isActive())
        onClockTimeout();
}

void MainWindow::endProgram() {
    runGuarded(*services_.messages, this, [this] { movePlayerWindowAside(); });
    // The program ends with its secondary windows; not quit(): that asks
    // every window, and the setup window never closes.
    QCoreApplication::exit(0);
}

void MainWindow::onSetupClicked() {
    emit setupRequested();
    setEnabled(false);
}

void MainWindow::onEditTagClicked() {
    setEnabled(false);
    emit tagEditorRequested();
}

void MainWindow::onAboutClicked() {
    emit aboutRequested();
}

// The timer is armed again first, so that an error in what the tick drives
// never stops the clock.
void MainWindow::onClockTimeout() {
    const LocalDateTime now = services_.clock->now();
    clockTimer_.start(msToNextSecond(now));
    showClock(now);
    emit clockTicked(now);
}

// The eight buttons that depend on the playlist and the browser are switched
// here and nowhere else, whenever the playlist or either selection changes.
void MainWindow::applyControlStates() {
    const bool hasEntries = ui_->playlistList->entryCount() > 0;
    ui_->removeButton->setEnabled(hasEntries && ui_->playlistList->selectedRow() >= 0);
    for (QPushButton* b :
         {ui_->shufflePlayButton, ui_->playButton, ui_->saveAsButton, ui_->saveListButton})
        b->setEnabled(hasEntries);
    const bool fileSelected = !ui_->fileList->selectedPath().empty();
    for (QPushButton* b : {ui_->addButton, ui_->playNowButton, ui_->editTagButton})
        b->setEnabled(fileSelected);
}
