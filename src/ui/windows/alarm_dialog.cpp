/*
 * Edits one alarm: setAlarm fills the controls, the user changes them, and alarm() builds a new
 * value from them. Whether the alarm is enabled has no control here, so that flag is carried
 * through a member. A change of repeat mode or weekday runs updateControls, which decides what can
 * be edited and whether OK is available.
 */
#include "ui/windows/alarm_dialog.h"

#include "ui/support/file_dialog.h"
#include "ui/support/fs_name.h"
#include "ui_alarm_dialog.h"

#include <QPushButton>

// The playlist dialog and the dialog service are held by reference and must outlive this window.
AlarmDialog::AlarmDialog(FileDialog& playlistDialog, FileDialogs& dialogs, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AlarmDialog>()), playlistDialog_(playlistDialog),
      dialogs_(dialogs) {
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->browseButton, &QPushButton::clicked, this, &AlarmDialog::onBrowseClicked);
    connect(ui->repeatRadio, &QRadioButton::toggled, this, &AlarmDialog::updateControls);
    for (int weekday = 1; weekday <= 7; ++weekday)
        connect(dayCheck(weekday), &QCheckBox::toggled, this, &AlarmDialog::updateControls);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    updateControls();
}

// Defined here, where Ui::AlarmDialog is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
AlarmDialog::~AlarmDialog() = default;

// Weekdays run from 1 for Sunday to 7 for Saturday; any other number makes at() throw.
QCheckBox* AlarmDialog::dayCheck(int weekday) const {
    const std::array<QCheckBox*, 7> checks = {
        ui->sundayCheck,   ui->mondayCheck, ui->tuesdayCheck, ui->wednesdayCheck,
        ui->thursdayCheck, ui->fridayCheck, ui->saturdayCheck};
    return checks.at(static_cast<std::size_t>(weekday - 1));
}

void AlarmDialog::setAlarm(const Alarm& alarm, const QDate& today) {
    enabled_ = alarm.enabled;
    ui->nameEdit->setText(QString::fromStdString(alarm.name));
    ui->timeEdit->setTime(QTime(alarm.hour, alarm.minute));
    // Bit 0 stands for Sunday: days = 34 has bits 1 and 5 set, which checks Monday and Friday.
    for (int weekday = 1; weekday <= 7; ++weekday)
        dayCheck(weekday)->setChecked((alarm.days >> (weekday - 1) & 1U) != 0);
    ui->dateEdit->setDate(alarm.date ? QDate(alarm.date->year, alarm.date->month, alarm.date->day)
                                     : today);
    (alarm.once() ? ui->onceRadio : ui->repeatRadio)->setChecked(true);
    ui->playlistEdit->setText(fileNameText(alarm.playlist));
    // toggled fires only on a change, so an alarm that matches the present controls needs this
    // explicit call.
    updateControls();
}

Alarm AlarmDialog::alarm() const {
    Alarm a;
    a.enabled = enabled_;
    a.name = ui->nameEdit->text().simplified().toStdString(); // one line, as the file keeps it
    a.hour = ui->timeEdit->time().hour();
    a.minute = ui->timeEdit->time().minute();
    // The weekdays are stored for a once-alarm too, though their boxes are disabled then.
    for (int weekday = 1; weekday <= 7; ++weekday)
        a.setRepeatsOn(weekday, dayCheck(weekday)->isChecked());
    if (ui->onceRadio->isChecked()) {
        const QDate date = ui->dateEdit->date();
        a.date = CalendarDate{date.year(), date.month(), date.day()};
    }
    a.playlist = fileNameBytes(ui->playlistEdit->text());
    return a;
}

void AlarmDialog::onBrowseClicked() {
    // Text already in the field stays unless execute reports success.
    if (playlistDialog_.execute(dialogs_, this))
        ui->playlistEdit->setText(playlistDialog_.fileName);
}

// The days count for a repeating alarm, the date for a once-alarm; a
// repeating alarm needs a day to ring on.
void AlarmDialog::updateControls() {
    const bool repeats = ui->repeatRadio->isChecked();
    bool anyDay = false;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        dayCheck(weekday)->setEnabled(repeats);
        // A disabled box keeps its check mark, so switching to once and back restores the chosen
        // days.
        anyDay = anyDay || dayCheck(weekday)->isChecked();
    }
    ui->dateEdit->setEnabled(!repeats);
    // Repeating with all seven days unchecked disables OK; a once-alarm enables it whatever the
    // days.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!repeats || anyDay);
}
