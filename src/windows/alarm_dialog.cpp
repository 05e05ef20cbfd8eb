#include "windows/alarm_dialog.h"

#include "texts/date_text.h"
#include "texts/fs_name.h"
#include "ui_alarm_dialog.h"
#include "widgets/file_dialog.h"

#include "core/alarm_moments.h"
#include "core/local_time.h"
#include "core/local_zone.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace {

CalendarDate calendarDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

// Whether a once-alarm at this date and time still rings after `now`, as the
// alarm rule reckons it.
bool ringsAfter(const QDate& date, const QTime& time, const LocalDateTime& now) {
    Alarm once;
    once.hour = time.hour();
    once.minute = time.minute();
    once.date = calendarDate(date);
    const Alarm alarms[] = {once};
    return nextDueMoment(RowReader{}, alarms, localMsOf(now)).has_value();
}

} // namespace

AlarmDialog::AlarmDialog(FileDialog& playlistDialog, FileDialogs& dialogs, const Clock& clock,
                         QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AlarmDialog>()), playlistDialog_(playlistDialog),
      dialogs_(dialogs), clock_(clock) {
    ui_->setupUi(this);
    ui_->dateEdit->setDisplayFormat(shownDateFormat());
    ui_->passedLabel->hide();
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &AlarmDialog::accept);
    connect(ui_->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->browseButton, &QPushButton::clicked, this, &AlarmDialog::onBrowseClicked);
    connect(ui_->repeatRadio, &QRadioButton::toggled, this, &AlarmDialog::updateControls);
    connect(ui_->timeEdit, &QTimeEdit::timeChanged, this, &AlarmDialog::updateControls);
    connect(ui_->dateEdit, &QDateEdit::dateChanged, this, &AlarmDialog::onDateEdited);
    for (int weekday = 1; weekday <= 7; ++weekday)
        connect(dayCheck(weekday), &QCheckBox::toggled, this, &AlarmDialog::updateControls);
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    updateControls();
}

AlarmDialog::~AlarmDialog() = default;

QCheckBox* AlarmDialog::dayCheck(int weekday) const {
    const std::array<QCheckBox*, 7> checks = {
        ui_->sundayCheck,   ui_->mondayCheck, ui_->tuesdayCheck, ui_->wednesdayCheck,
        ui_->thursdayCheck, ui_->fridayCheck, ui_->saturdayCheck};
    return checks.at(static_cast<std::size_t>(weekday - 1));
}

void AlarmDialog::setAlarm(const Alarm& alarm) {
    enabled_ = alarm.enabled;
    dateChosen_ = alarm.once();
    ui_->nameEdit->setText(QString::fromStdString(alarm.name));
    ui_->timeEdit->setTime(QTime(alarm.hour, alarm.minute));
    for (int weekday = 1; weekday <= 7; ++weekday)
        dayCheck(weekday)->setChecked((alarm.days >> (weekday - 1) & 1U) != 0);
    if (alarm.date) {
        const QSignalBlocker quiet(ui_->dateEdit);
        ui_->dateEdit->setDate(QDate(alarm.date->year, alarm.date->month, alarm.date->day));
    }
    (alarm.once() ? ui_->onceRadio : ui_->repeatRadio)->setChecked(true);
    ui_->playlistEdit->setText(fileNameText(alarm.playlist));
    updateControls();
}

Alarm AlarmDialog::alarm() const {
    Alarm a;
    a.enabled = enabled_;
    a.name = ui_->nameEdit->text().simplified().toStdString(); // one line, as the file keeps it
    a.hour = ui_->timeEdit->time().hour();
    a.minute = ui_->timeEdit->time().minute();
    for (int weekday = 1; weekday <= 7; ++weekday)
        a.setRepeatsOn(weekday, dayCheck(weekday)->isChecked());
    if (ui_->onceRadio->isChecked())
        a.date = calendarDate(ui_->dateEdit->date());
    a.playlist = fileNameBytes(ui_->playlistEdit->text());
    return a;
}

void AlarmDialog::onBrowseClicked() {
    if (playlistDialog_.execute(dialogs_, this))
        ui_->playlistEdit->setText(playlistDialog_.fileName);
}

// The clock moves on while the window is open: OK looks at it once more. An
// offered date is taken as shown, never moved on behind the user's back.
void AlarmDialog::accept() {
    dateChosen_ = true;
    updateControls();
    if (ui_->buttonBox->button(QDialogButtonBox::Ok)->isEnabled())
        QDialog::accept();
}

void AlarmDialog::onDateEdited() {
    dateChosen_ = true;
    updateControls();
}

// Today when the time is still ahead today, else tomorrow.
void AlarmDialog::offerDate() {
    const LocalDateTime now = clock_.now();
    const QDate today(now.year, now.month, now.day);
    const QTime time = ui_->timeEdit->time();
    const QSignalBlocker quiet(ui_->dateEdit);
    ui_->dateEdit->setDate(ringsAfter(today, time, now) ? today : today.addDays(1));
}

bool AlarmDialog::momentPassed() const {
    return ui_->onceRadio->isChecked() &&
           !ringsAfter(ui_->dateEdit->date(), ui_->timeEdit->time(), clock_.now());
}

// The days count for a repeating alarm, the date for a once-alarm; a
// repeating alarm needs a day to ring on, a once-alarm a moment ahead. A
// screen reader hears why OK is off when it reaches the date.
void AlarmDialog::updateControls() {
    if (!dateChosen_)
        offerDate();
    const bool repeats = ui_->repeatRadio->isChecked();
    bool anyDay = false;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        dayCheck(weekday)->setEnabled(repeats);
        anyDay = anyDay || dayCheck(weekday)->isChecked();
    }
    ui_->dateEdit->setEnabled(!repeats);
    const bool passed = momentPassed();
    ui_->passedLabel->setVisible(passed);
    ui_->dateEdit->setAccessibleDescription(passed ? ui_->passedLabel->text() : QString());
    ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(repeats ? anyDay : !passed);
}
