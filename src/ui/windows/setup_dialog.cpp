/*
 * Edits the seven day alarms, a list of further alarms, the player's path and a few options, with
 * the controls themselves as the working copy. apply() fills them from Settings and collect()
 * writes them back, while alarmRow() and alarmPlaylist() read them directly, so an edit counts
 * before it is saved. Saving and reloading run through two actions handed in from outside. Save,
 * OK, Escape and closing all end by hiding the window and emitting closed(). Autostart stands
 * apart: its box mirrors the autostart entry and is not part of Settings here.
 */
#include "ui/windows/setup_dialog.h"

#include "ui/support/error_box.h"
#include "ui/support/fs_name.h"
#include "ui/support/services.h"
#include "ui/support/window_look.h"
#include "ui_setup_dialog.h"

#include "core/local_time.h"
#include "core/settings.h"
#include "platform/autostart.h"

#include <QCloseEvent>
#include <QIcon>
#include <algorithm>

SetupDialog::SetupDialog(Services& services)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::SetupDialog>()), services_(services) {
    ui->setupUi(this);
    setUpWindowLook(this);
    // The rows come first: setUpControls installs event filters on their widgets and
    // connectHandlers connects their browse buttons, and until this call those pointers are null.
    setUpRows();
    setUpControls();
    setUpAlarmList();
    connectHandlers();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::setUpRows() {
    // Each entry follows the member order of DayRow. Hour and minute have the same type, so
    // swapping them would compile and silently exchange the two values.
    rows_ = {{
        {ui->sundayCheck, ui->sundayHourSpin, ui->sundayMinuteSpin, ui->sundayPlaylistEdit,
         ui->sundayBrowseButton},
        {ui->mondayCheck, ui->mondayHourSpin, ui->mondayMinuteSpin, ui->mondayPlaylistEdit,
         ui->mondayBrowseButton},
        {ui->tuesdayCheck, ui->tuesdayHourSpin, ui->tuesdayMinuteSpin, ui->tuesdayPlaylistEdit,
         ui->tuesdayBrowseButton},
        {ui->wednesdayCheck, ui->wednesdayHourSpin, ui->wednesdayMinuteSpin,
         ui->wednesdayPlaylistEdit, ui->wednesdayBrowseButton},
        {ui->thursdayCheck, ui->thursdayHourSpin, ui->thursdayMinuteSpin, ui->thursdayPlaylistEdit,
         ui->thursdayBrowseButton},
        {ui->fridayCheck, ui->fridayHourSpin, ui->fridayMinuteSpin, ui->fridayPlaylistEdit,
         ui->fridayBrowseButton},
        {ui->saturdayCheck, ui->saturdayHourSpin, ui->saturdayMinuteSpin, ui->saturdayPlaylistEdit,
         ui->saturdayBrowseButton},
    }};
}

void SetupDialog::setUpControls() {
    const QString settingsNote =
        QStringLiteral("Settings are kept in %1").arg(services_.settingsFile);
    ui->settingsPathLabel->setText(settingsNote);
    ui->saveButton->setToolTip(settingsNote);
    // The filter sits on every control of a row, so focus on any of them tells eventFilter which
    // day is being worked on.
    for (const DayRow& r : rows_)
        for (QWidget* part : r.parts())
            part->installEventFilter(this);
    ui->undoButton->setIcon(QIcon(QStringLiteral(":/images/icons/undo.png")));
    ui->okButton->setIcon(QIcon(QStringLiteral(":/images/icons/ok.png")));
    ui->saveButton->setIcon(QIcon(QStringLiteral(":/images/icons/save.png")));

    playlistDialog_.kind = FileDialog::Open;
    playlistDialog_.filter = QStringLiteral("Winplay3 Compatible (*.m3u, *.mp3)|*.m3u;*.mp3");
    playlistDialog_.defaultExt = QStringLiteral("m3u");
    playlistDialog_.fileMustExist = true;
    // Linux programs have no common name or extension: the dialog lists executable files.
    playerDialog_.kind = FileDialog::Open;
    playerDialog_.filter = QStringLiteral("Executable files (*)|*");
    playerDialog_.executablesOnly = true;
    playerDialog_.fileMustExist = true;
}

void SetupDialog::connectHandlers() {
    MessageBoxes& messages = *services_.messages;
    const auto onClick = [&](QPushButton* button, void (SetupDialog::*handler)()) {
        connectGuarded(messages, button, &QPushButton::clicked, this, handler);
    };
    onClick(ui->saveButton, &SetupDialog::onSaveClicked);
    onClick(ui->okButton, &SetupDialog::onOkClicked);
    onClick(ui->undoButton, &SetupDialog::onUndoClicked);
    onClick(ui->playerBrowseButton, &SetupDialog::onPlayerBrowseClicked);
    // clicked is emitted for the user's clicks but not for setChecked, so showAutostartState can
    // correct the box without writing the entry again. The captured messages refers to the
    // services' object, not to a local, and so outlives this function.
    connect(ui->autostartCheck, &QCheckBox::clicked, this, [this, &messages](bool checked) {
        runGuarded(messages, [&] { onAutostartClicked(checked); });
    });
    // A selected alarm in the list wins if the list was the last place worked in. Otherwise the
    // last day row counts, and 0, meaning no row has had focus yet, falls back to today. After
    // work in Tuesday's row, for example, weekday 3 is sent.
    connect(ui->testAlarmButton, &QPushButton::clicked, this, [this] {
        if (listChosen_ && selectedAlarmRow() >= 0)
            emit listedAlarmTestRequested(selectedAlarmRow());
        else
            emit testAlarmRequested(chosenWeekday_ != 0 ? chosenWeekday_
                                                        : services_.clock->now().weekday);
    });
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // The weekday is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(row(weekday).browse, &QPushButton::clicked, this, [this, &messages, weekday] {
            runGuarded(messages, [&] { onBrowseClicked(weekday); });
        });
    }
}

std::array<QWidget*, 5> SetupDialog::DayRow::parts() const {
    return {enabled, hour, minute, playlist, browse};
}

const SetupDialog::DayRow& SetupDialog::row(int weekday) const {
    // Weekdays run from 1 for Sunday to 7 for Saturday, giving indexes 0 to 6. A weekday of 0
    // wraps to a huge index and 8 gives 7; at() throws for both instead of reading outside the
    // array.
    return rows_.at(static_cast<std::size_t>(weekday - 1));
}

int spinValue(const QSpinBox* box) {
    bool ok = false;
    // cleanText leaves out the box's prefix and suffix. An emptied box gives 0 here, where value()
    // could still hold the last valid number.
    const int value = box->cleanText().toInt(&ok);
    return ok ? value : 0;
}

AlarmRow SetupDialog::alarmRow(int weekday) const {
    const DayRow& r = row(weekday);
    return {r.enabled->isChecked(), spinValue(r.hour), spinValue(r.minute)};
}

QString SetupDialog::alarmPlaylist(int weekday) const {
    return row(weekday).playlist->text();
}

QString SetupDialog::playerPath() const {
    return ui->playerPathEdit->text();
}

int SetupDialog::snoozeMinutes() const {
    return ui->snoozeSpin->value();
}

int SetupDialog::fadeInSeconds() const {
    return ui->fadeSpin->value();
}

bool SetupDialog::startMinimized() const {
    return ui->startMinimizedCheck->isChecked();
}

// A spin box brings a value outside its range to the nearer end.
void SetupDialog::apply(const Settings& settings) {
    ui->playerPathEdit->setText(fileNameText(settings.playerPath));
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const DaySchedule& day = settings.day(weekday);
        const DayRow& r = row(weekday);
        r.playlist->setText(fileNameText(day.playlist));
        r.enabled->setChecked(day.enabled);
        r.hour->setValue(day.hour);
        r.minute->setValue(day.minute);
    }
    ui->startMinimizedCheck->setChecked(settings.startMinimized);
    ui->snoozeSpin->setValue(settings.snoozeMinutes);
    ui->fadeSpin->setValue(settings.fadeInSeconds);
    // This goes one way: collect() does not write the directory back.
    playlistDialog_.initialDir = fileNameText(settings.lastPlaylistOpen);
    applyAlarms(settings.alarms);
}

void SetupDialog::collect(Settings& settings) const {
    // Only the fields this window edits are overwritten; whatever else the caller's Settings holds
    // stays as it was.
    settings.playerPath = fileNameBytes(playerPath());
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const DayRow& r = row(weekday);
        DaySchedule& day = settings.day(weekday);
        day.playlist = fileNameBytes(r.playlist->text());
        day.enabled = r.enabled->isChecked();
        day.hour = spinValue(r.hour);
        day.minute = spinValue(r.minute);
    }
    settings.startMinimized = ui->startMinimizedCheck->isChecked();
    settings.snoozeMinutes = snoozeMinutes();
    settings.fadeInSeconds = fadeInSeconds();
    settings.alarms = storedAlarms();
}

void SetupDialog::setSaveAction(std::function<void()> save) {
    // With no action set, Save skips the writing and still closes the window.
    save_ = std::move(save);
}

void SetupDialog::setReloadAction(std::function<void()> reload) {
    reload_ = std::move(reload);
}

void SetupDialog::onSaveClicked() {
    // Checked before the save, so an empty path writes nothing and leaves the window open.
    if (playerPath().isEmpty()) {
        services_.messages->show(
            QStringLiteral("Error!"),
            QStringLiteral("You must specify a path for Winplay3 before exiting setup!"),
            MbIconInformation | MbOk);
        return;
    }
    if (save_)
        save_(); // a failed save ends here: the window stays open, the main window disabled
    hide();
    emit closed();
}

void SetupDialog::onOkClicked() {
    // Nothing is written or undone here: the edits stay in the controls, and alarmRow() goes on
    // reading them.
    hide();
    emit closed();
}

void SetupDialog::onUndoClicked() {
    if (reload_)
        reload_();
}

// Puts the file the user confirms into the edit; a cancelled dialog changes nothing.
void SetupDialog::browseInto(FileDialog& dialog, QLineEdit* edit) {
    if (dialog.execute(*services_.dialogs))
        edit->setText(dialog.fileName);
}

void SetupDialog::onBrowseClicked(int weekday) {
    browseInto(playlistDialog_, row(weekday).playlist);
}

void SetupDialog::onPlayerBrowseClicked() {
    browseInto(playerDialog_, ui->playerPathEdit);
}

void SetupDialog::showPlayerNote(const QString& text) {
    ui->playerNoteLabel->setText(text);
}

void SetupDialog::suggestPlayer(const QString& path) {
    // playerPath() returns the suggestion from now on, though the settings file is untouched until
    // a save.
    ui->playerPathEdit->setText(path);
    showPlayerNote(QStringLiteral("Found the player %1; press SAVE to use it.").arg(path));
}

// The autostart entry is the setting itself: the box shows whether it is there.
void SetupDialog::onAutostartClicked(bool checked) {
    try {
        setAutostart(fileNameBytes(services_.configHome), checked,
                     fileNameBytes(services_.executable));
    } catch (...) {
        // The click has already changed the box, so after a failure it is set back to what the
        // entry really is. The error is then passed on to runGuarded in the connection.
        showAutostartState();
        throw;
    }
    showAutostartState();
}

void SetupDialog::showAutostartState() {
    ui->autostartCheck->setChecked(autostartEnabled(fileNameBytes(services_.configHome)));
}

void SetupDialog::showEvent(QShowEvent* event) {
    // Read at each showing, so a change to the entry made while the window was hidden is picked
    // up.
    showAutostartState();
    QDialog::showEvent(event);
}

// A keyboard close (Escape, the window manager's close) leaves the window as
// OK does, so the main window is never left disabled with no window to enable it.
void SetupDialog::reject() {
    leaveWithoutSaving();
}

void SetupDialog::closeEvent(QCloseEvent* event) {
    // The event is refused because hiding is done by onOkClicked. QDialog's own handler is not
    // called, as it would lead to reject() and leave by a second route.
    event->ignore();
    leaveWithoutSaving();
}

// The row last worked in, or the alarm chosen in the list, is the one "Test alarm" rings.
bool SetupDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list's keys are offered first, and a handled one stops here, so the table does not act
    // on it too.
    if (watched == ui->moreAlarmsTable && alarmListKeyPressed(event))
        return true;
    if (event->type() == QEvent::FocusIn) {
        if (watched == ui->moreAlarmsTable)
            listChosen_ = true;
        for (int weekday = 1; weekday <= 7; ++weekday) {
            const std::array<QWidget*, 5> parts = row(weekday).parts();
            if (std::find(parts.begin(), parts.end(), watched) != parts.end()) {
                // The choice lasts until another watched control gets focus, so moving to the test
                // button does not lose it. Choosing the list leaves this weekday in place, as the
                // fallback when no list row is selected.
                chosenWeekday_ = weekday;
                listChosen_ = false;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SetupDialog::leaveWithoutSaving() {
    // This path does not come through a guarded button connection, and an exception must not
    // escape into Qt's event handling, so errors from the handlers of closed() are caught here.
    runGuarded(*services_.messages, [this] { onOkClicked(); });
}
