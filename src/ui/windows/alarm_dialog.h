#pragma once

#include "core/alarm.h"

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class AlarmDialog;
}
class FileDialog;
class FileDialogs;
class QCheckBox;
class QDate;

// The small window that adds or changes one of the listed alarms: its name,
// time, the weekdays it repeats on or the date it rings once, and its
// playlist, chosen with the same file dialog as the weekday rows. Enter is OK.
class AlarmDialog : public QDialog {
    Q_OBJECT
  public:
    AlarmDialog(FileDialog& playlistDialog, FileDialogs& dialogs, QWidget* parent);
    ~AlarmDialog() override;

    // Shows an alarm; `today` is the date a repeating alarm offers for "Once on".
    void setAlarm(const Alarm& alarm, const QDate& today);
    // The alarm as the controls hold it, enabled as it was given.
    Alarm alarm() const;

  public slots:
    void onBrowseClicked();

  private:
    void updateControls();
    QCheckBox* dayCheck(int weekday) const;

    std::unique_ptr<Ui::AlarmDialog> ui;
    FileDialog& playlistDialog_;
    FileDialogs& dialogs_;
    bool enabled_ = true;
};
