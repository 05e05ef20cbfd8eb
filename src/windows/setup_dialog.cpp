#include "windows/setup_dialog.h"

#include "texts/fs_name.h"
#include "ui_setup_dialog.h"
#include "widgets/error_box.h"
#include "widgets/file_name_edit.h"
#include "widgets/reading_order.h"
#include "widgets/services.h"
#include "widgets/setting_range_control.h"
#include "widgets/window_look.h"
#include "windows/alarm_list_model.h"

#include "core/local_time.h"
#include "core/settings.h"
#include "platform/autostart.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <algorithm>

SetupDialog::SetupDialog(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::SetupDialog>()), services_(services) {
    ui_->setupUi(this);
    setUpWindowLook(this);
    setUpScrolling();
    setUpRows();
    setUpRanges();
    setUpControls();
    setUpAlarmList();
    connectHandlers();
    connectEditSignals();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::setUpRows() {
    rows_ = {{
        {ui_->sundayCheck, ui_->sundayHourSpin, ui_->sundayMinuteSpin, ui_->sundayPlaylistEdit,
         ui_->sundayBrowseButton},
        {ui_->mondayCheck, ui_->mondayHourSpin, ui_->mondayMinuteSpin, ui_->mondayPlaylistEdit,
         ui_->mondayBrowseButton},
        {ui_->tuesdayCheck, ui_->tuesdayHourSpin, ui_->tuesdayMinuteSpin, ui_->tuesdayPlaylistEdit,
         ui_->tuesdayBrowseButton},
        {ui_->wednesdayCheck, ui_->wednesdayHourSpin, ui_->wednesdayMinuteSpin,
         ui_->wednesdayPlaylistEdit, ui_->wednesdayBrowseButton},
        {ui_->thursdayCheck, ui_->thursdayHourSpin, ui_->thursdayMinuteSpin,
         ui_->thursdayPlaylistEdit, ui_->thursdayBrowseButton},
        {ui_->fridayCheck, ui_->fridayHourSpin, ui_->fridayMinuteSpin, ui_->fridayPlaylistEdit,
         ui_->fridayBrowseButton},
        {ui_->saturdayCheck, ui_->saturdayHourSpin, ui_->saturdayMinuteSpin,
         ui_->saturdayPlaylistEdit, ui_->saturdayBrowseButton},
    }};
}

void SetupDialog::setUpRanges() {
    for (const DayRow& r : rows_) {
        applySettingRange(r.hour, kAlarmHourRange);
        applySettingRange(r.minute, kAlarmMinuteRange);
    }
    applySettingRange(ui_->snoozeSpin, kSnoozeMinutesRange);
    applySettingRange(ui_->fadeSpin, kFadeInSecondsRange);
    applySettingRange(ui_->ringMinutesSpin, kRingMinutesRange);
}

void SetupDialog::setUpControls() {
    const QString settingsNote = tr("Settings are kept in %1").arg(services_.settingsFile);
    ui_->settingsPathLabel->setText(settingsNote);
    ui_->saveButton->setToolTip(settingsNote);
    placeFootLines();
    for (const DayRow& r : rows_)
        for (QWidget* part : r.parts())
            part->installEventFilter(this);
    ui_->testAlarmButton->installEventFilter(this);
    ui_->notSavedLabel->hide();
    nameRowParts();
    // Tab walks the schedule row by row, then the controls under it as they read.
    setReadingTabOrder(this);
    ui_->mondayCheck->setFocus();
    ui_->undoButton->setIcon(QIcon(QStringLiteral(":/images/icons/undo.png")));
    ui_->okButton->setIcon(QIcon(QStringLiteral(":/images/icons/ok.png")));
    ui_->saveButton->setIcon(QIcon(QStringLiteral(":/images/icons/save.png")));

    playlistDialog_.kind = FileDialog::Open;
    playlistDialog_.filter = tr("Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3");
    playlistDialog_.defaultExt = QStringLiteral("m3u");
    playlistDialog_.fileMustExist = true;
    // Linux programs have no common name or extension: the dialog lists executable files.
    playerDialog_.kind = FileDialog::Open;
    playerDialog_.filter = tr("Executable files (*)|*");
    playerDialog_.executablesOnly = true;
    playerDialog_.fileMustExist = true;
}

void SetupDialog::connectHandlers() {
    MessageBoxes& messages = *services_.messages;
    const auto onClick = [&](QPushButton* button, void (SetupDialog::*handler)()) {
        connectGuarded(messages, button, &QPushButton::clicked, this, handler);
    };
    onClick(ui_->saveButton, &SetupDialog::onSaveClicked);
    onClick(ui_->okButton, &SetupDialog::onOkClicked);
    onClick(ui_->undoButton, &SetupDialog::onUndoClicked);
    onClick(ui_->playerBrowseButton, &SetupDialog::onPlayerBrowseClicked);
    connect(ui_->autostartCheck, &QCheckBox::clicked, this, [this, &messages](bool checked) {
        runGuarded(messages, this, [&] { onAutostartClicked(checked); });
    });
    connect(ui_->keepRunningCheck, &QCheckBox::clicked, this, [this](bool checked) {
        keepRunningChoice_ = checked;
        onValueEdited();
    });
    connect(ui_->wakeComputerCheck, &QCheckBox::toggled, this, &SetupDialog::wakeComputerToggled);
    connect(ui_->testAlarmButton, &QPushButton::clicked, this, [this] {
        if (listChosen_ && selectedAlarmRow() >= 0)
            emit listedAlarmTestRequested(selectedAlarmRow());
        else
            emit testAlarmRequested(testAlarmWeekday());
    });
    for (int weekday = 1; weekday <= 7; ++weekday) {
        connect(row(weekday).browse, &QPushButton::clicked, this, [this, &messages, weekday] {
            runGuarded(messages, this, [&] { onBrowseClicked(weekday); });
        });
    }
}

// Every edit of a control the settings file keeps is weighed against the
// saved values; an edit of a day row's moment also moves the next alarm.
// A spin box's text is its value (an emptied one reads 0), so its own edit
// is watched too: the spin box says nothing while its text is no number.
void SetupDialog::connectEditSignals() {
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, &SetupDialog::onValueEdited);
    for (QSpinBox* spin : findChildren<QSpinBox*>())
        connect(spin, &QSpinBox::textChanged, this, &SetupDialog::onValueEdited);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &SetupDialog::onValueEdited);
    const auto edited = [this] {
        if (!applying_)
            emit alarmRowsEdited();
    };
    for (const DayRow& r : rows_) {
        connect(r.enabled, &QCheckBox::toggled, this, edited);
        for (QSpinBox* spin : {r.hour, r.minute}) {
            connect(spin, &QSpinBox::textChanged, this, edited);
            connect(spin->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, edited);
        }
    }
    // The listed alarms count as the rows do: added, changed, removed or ticked.
    const auto listEdited = [this, edited] {
        onValueEdited();
        edited();
    };
    connect(alarmModel_, &QAbstractItemModel::dataChanged, this, listEdited);
    connect(alarmModel_, &QAbstractItemModel::rowsInserted, this, listEdited);
    connect(alarmModel_, &QAbstractItemModel::rowsRemoved, this, listEdited);
    connect(alarmModel_, &QAbstractItemModel::modelReset, this, listEdited);
    // A note about the player speaks of a path that is no longer there.
    connect(ui_->playerPathEdit, &QLineEdit::textChanged, this, [this] { showPlayerNote({}); });
}

std::array<QWidget*, 5> SetupDialog::DayRow::parts() const {
    return {enabled, hour, minute, playlist, browse};
}

const SetupDialog::DayRow& SetupDialog::row(int weekday) const {
    return rows_.at(static_cast<std::size_t>(weekday - 1));
}

int spinValue(const QSpinBox* box) {
    bool ok = false;
    const int value = box->cleanText().toInt(&ok);
    return ok ? value : 0;
}

AlarmRow SetupDialog::alarmRow(int weekday) const {
    const DayRow& r = row(weekday);
    return {r.enabled->isChecked(), spinValue(r.hour), spinValue(r.minute)};
}

std::string SetupDialog::alarmPlaylist(int weekday) const {
    return shownFileName(row(weekday).playlist);
}

QString SetupDialog::playerPath() const {
    return ui_->playerPathEdit->text();
}

int SetupDialog::snoozeMinutes() const {
    return ui_->snoozeSpin->value();
}

int SetupDialog::fadeInSeconds() const {
    return ui_->fadeSpin->value();
}

int SetupDialog::ringMinutes() const {
    return ui_->ringMinutesSpin->value();
}

bool SetupDialog::startMinimized() const {
    return ui_->startMinimizedCheck->isChecked();
}

bool SetupDialog::wakeComputer() const {
    return ui_->wakeComputerCheck->isChecked();
}

// A screen reader hears the line as the box's description when it reaches the box.
void SetupDialog::showWakeStatus(const QString& text) {
    ui_->wakeStatusLabel->setText(text);
    ui_->wakeComputerCheck->setAccessibleDescription(text);
}

// A spin box brings a value outside its range to the nearer end. What the
// controls then hold is what the settings file holds.
void SetupDialog::apply(const Settings& settings) {
    applying_ = true;
    ui_->playerPathEdit->setText(fileNameText(settings.playerPath));
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const DaySchedule& day = settings.day(weekday);
        const DayRow& r = row(weekday);
        showFileName(r.playlist, day.playlist);
        r.enabled->setChecked(day.enabled);
        r.hour->setValue(day.hour);
        r.minute->setValue(day.minute);
    }
    ui_->startMinimizedCheck->setChecked(settings.startMinimized);
    ui_->wakeComputerCheck->setChecked(settings.wakeComputer);
    ui_->snoozeSpin->setValue(settings.snoozeMinutes);
    ui_->fadeSpin->setValue(settings.fadeInSeconds);
    ui_->ringMinutesSpin->setValue(settings.ringMinutes);
    applyAlarms(settings.alarms);
    // Before a choice the box shows what the question offers first.
    keepRunningChoice_ = settings.closeToTray;
    ui_->keepRunningCheck->setChecked(settings.closeToTray.value_or(true));
    applying_ = false;
    savedValues_ = liveSettings();
    showSavedState();
}

// The answer to the closing question is saved on its own, so it counts as saved here.
void SetupDialog::setKeepRunningChoice(bool keepRunning) {
    keepRunningChoice_ = keepRunning;
    savedValues_.closeToTray = keepRunning;
    ui_->keepRunningCheck->setChecked(keepRunning);
}

void SetupDialog::collect(Settings& settings) const {
    settings.playerPath = fileNameBytes(playerPath());
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const DayRow& r = row(weekday);
        DaySchedule& day = settings.day(weekday);
        day.playlist = shownFileName(r.playlist);
        day.enabled = r.enabled->isChecked();
        day.hour = spinValue(r.hour);
        day.minute = spinValue(r.minute);
    }
    settings.startMinimized = ui_->startMinimizedCheck->isChecked();
    settings.wakeComputer = wakeComputer();
    settings.snoozeMinutes = snoozeMinutes();
    settings.fadeInSeconds = fadeInSeconds();
    settings.ringMinutes = ringMinutes();
    settings.alarms = storedAlarms();
    settings.closeToTray = keepRunningChoice_;
}

Settings SetupDialog::liveSettings() const {
    Settings settings;
    collect(settings);
    return settings;
}

void SetupDialog::onValueEdited() {
    if (!applying_)
        showSavedState();
}

void SetupDialog::showSavedState() {
    ui_->notSavedLabel->setVisible(liveSettings() != savedValues_);
}

// A screen reader names each part of a row after the row's day: "Monday hour".
void SetupDialog::nameRowParts() {
    for (const DayRow& r : rows_) {
        const QString day = r.enabled->text();
        r.hour->setAccessibleName(tr("%1 hour").arg(day));
        r.minute->setAccessibleName(tr("%1 minute").arg(day));
        r.playlist->setAccessibleName(tr("%1 playlist").arg(day));
        r.browse->setAccessibleName(tr("Browse for the %1 playlist").arg(day));
    }
}

void SetupDialog::setSaveAction(std::function<void()> save) {
    save_ = std::move(save);
}

void SetupDialog::setReloadAction(std::function<void()> reload) {
    reload_ = std::move(reload);
}

void SetupDialog::onSaveClicked() {
    if (playerPath().isEmpty()) {
        services_.messages->show(this, tr("Error!"),
                                 tr("You must specify a path for Winplay3 before exiting setup!"),
                                 MbIconInformation | MbOk);
        return;
    }
    if (save_)
        save_(); // a failed save ends here: the window stays open, the main window disabled
    savedValues_ = liveSettings();
    showSavedState();
    showPlayerNote(QString()); // the player is stored now
    hide();
    emit closed();
}

void SetupDialog::onOkClicked() {
    hide();
    emit closed();
}

void SetupDialog::onUndoClicked() {
    if (reload_)
        reload_();
}

// Puts the file the user confirms into the edit; a cancelled dialog changes nothing.
void SetupDialog::browseInto(FileDialog& dialog, QLineEdit* edit) {
    if (dialog.execute(*services_.dialogs, this))
        edit->setText(dialog.fileName);
}

// A day's dialog starts on that day's playlist, in its folder; a day with
// none starts in the Music folder.
void SetupDialog::onBrowseClicked(int weekday) {
    QLineEdit* playlist = row(weekday).playlist;
    const QFileInfo current(playlist->text());
    const bool inFolder = !playlist->text().isEmpty() && current.absoluteDir().exists();
    playlistDialog_.initialDir = inFolder ? current.absolutePath() : services_.musicDir;
    playlistDialog_.fileName = inFolder ? current.absoluteFilePath() : QString();
    browseInto(playlistDialog_, playlist);
}

void SetupDialog::onPlayerBrowseClicked() {
    browseInto(playerDialog_, ui_->playerPathEdit);
}

void SetupDialog::showPlayerNote(const QString& text) {
    ui_->playerNoteLabel->setText(text);
    placeFootLines();
}

void SetupDialog::suggestPlayer(const QString& path) {
    ui_->playerPathEdit->setText(path);
    showPlayerNote(tr("Found the player %1; press SAVE to use it.").arg(path));
}

// The autostart entry is the setting itself: the box shows whether it is there.
void SetupDialog::onAutostartClicked(bool checked) {
    try {
        setAutostart(fileNameBytes(services_.configHome), checked,
                     fileNameBytes(services_.executable));
    } catch (...) {
        showAutostartState();
        throw;
    }
    showAutostartState();
}

void SetupDialog::showAutostartState() {
    ui_->autostartCheck->setChecked(autostartEnabled(fileNameBytes(services_.configHome)));
}

void SetupDialog::showEvent(QShowEvent* event) {
    showAutostartState();
    showTestAlarmTarget();
    fitToScreen();
    QDialog::showEvent(event);
}

// A keyboard close (Escape, the window manager's close) leaves the window as
// OK does, so the main window is never left disabled with no window to enable it.
void SetupDialog::reject() {
    leaveWithoutSaving();
}

void SetupDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    leaveWithoutSaving();
}

// The row last worked in, or the alarm chosen in the list, is the one "Test
// alarm" rings; its tooltip names that alarm when it is shown (today's row
// may have changed meanwhile).
bool SetupDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->moreAlarmsTable && alarmListKeyPressed(event))
        return true;
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui_->moreAlarmsTable)
            listChosen_ = true;
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const std::array<QWidget*, 5> parts = row(weekday).parts();
            if (std::find(parts.begin(), parts.end(), watched) != parts.end()) {
                chosenWeekday_ = weekday;
                listChosen_ = false;
            }
        }
        showTestAlarmTarget();
    } else if (event->type() == QEvent::ToolTip && watched == ui_->testAlarmButton) {
        showTestAlarmTarget();
    }
    return QDialog::eventFilter(watched, event);
}

// The row that holds or last held the focus, else today's.
int SetupDialog::testAlarmWeekday() const {
    return chosenWeekday_ != 0 ? chosenWeekday_ : services_.clock->now().weekday;
}

void SetupDialog::showTestAlarmTarget() {
    if (listChosen_ && selectedAlarmRow() >= 0) {
        ui_->testAlarmButton->setToolTip(
            tr("Rings the alarm chosen in the list now, to check the sound"));
        return;
    }
    const QString day = row(testAlarmWeekday()).enabled->text();
    ui_->testAlarmButton->setToolTip(tr("Rings %1's alarm now, to check the sound").arg(day));
}

void SetupDialog::leaveWithoutSaving() {
    runGuarded(*services_.messages, this, [this] { onOkClicked(); });
}
