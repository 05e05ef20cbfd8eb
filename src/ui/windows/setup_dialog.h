#pragma once

#include "ui/support/file_dialog.h"
#include "ui/windows/alarm_schedule.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class SetupDialog;
}
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct Services;
struct Settings;

// The setup window: the week's alarm schedule, the player's path and the
// start-minimized option. Its controls are the live settings, which the
// clock reads through AlarmSchedule. Saving and reloading the settings file
// are asked for with signals; leaving the window emits closed().
class SetupDialog : public QDialog, public AlarmSchedule {
    Q_OBJECT
  public:
    explicit SetupDialog(Services& services);
    ~SetupDialog() override;

    AlarmRow alarmRow(int weekday) const override;
    QString alarmPlaylist(int weekday) const override;
    QString playerPath() const override;
    bool startMinimized() const;
    // The day rows' playlist dialog.
    const FileDialog& playlistDialog() const { return playlistDialog_; }

    void apply(const Settings& settings);
    void collect(Settings& settings) const;

    // Runs the settings file's save; an error it raises keeps the window open.
    void setSaveAction(std::function<void()> save);
    // Runs the settings file's reload (Undo).
    void setReloadAction(std::function<void()> reload);

  public slots:
    void onSaveClicked();
    void onOkClicked();
    void onUndoClicked();
    void onBrowseClicked(int weekday);
    void onPlayerBrowseClicked();

  signals:
    void closed();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // One alarm row of the schedule.
    struct DayRow {
        QCheckBox* enabled;
        QSpinBox* hour;
        QSpinBox* minute;
        QLineEdit* playlist;
        QPushButton* browse;
    };
    void setUpRows();
    void setUpControls();
    void connectHandlers();
    void leaveWithoutSaving();
    void browseInto(FileDialog& dialog, QLineEdit* edit);
    const DayRow& row(int weekday) const;

    std::unique_ptr<Ui::SetupDialog> ui;
    Services& services_;
    std::array<DayRow, 7> rows_{}; // by weekday - 1, Sunday first
    std::function<void()> save_;
    std::function<void()> reload_;
    FileDialog playlistDialog_; // shared by the seven day rows
    FileDialog playerDialog_;
};

// A spin box's text as a whole number; 0 while it is not one.
int spinValue(const QSpinBox* box);
