#pragma once

#include "core/alarm.h"

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class AlarmDialog;
}
class Clock;
class FileDialog;
class FileDialogs;
class QCheckBox;
class QDate;

// The small window that adds or changes one of the listed alarms: its name,
// time, the weekdays it repeats on or the date it rings once, and its
// playlist, chosen with the same file dialog as the weekday rows. Enter is OK.
// A once-alarm whose moment the clock has passed is not taken: the window says
// so and OK stays off until the date or time lies ahead.
class AlarmDialog : public QDialog {
    Q_OBJECT
  public:
    AlarmDialog(FileDialog& playlistDialog, FileDialogs& dialogs, const Clock& clock,
                QWidget* parent);
    ~AlarmDialog() override;

    // Shows an alarm. One without a date offers for "Once on" the first day on
    // which its time still lies ahead, and moves that date with the time until
    // the user picks a date.
    void setAlarm(const Alarm& alarm);
    // The alarm as the controls hold it, enabled as it was given.
    Alarm alarm() const;

  public slots:
    void onBrowseClicked();
    void accept() override;

  private:
    void onDateEdited();
    void updateControls();
    void offerDate();
    bool momentPassed() const;
    QCheckBox* dayCheck(int weekday) const;

    std::unique_ptr<Ui::AlarmDialog> ui_;
    FileDialog& playlistDialog_;
    FileDialogs& dialogs_;
    const Clock& clock_;
    bool enabled_ = true;
    bool dateChosen_ = false; // the date is the alarm's own or the user's, not an offer
};
