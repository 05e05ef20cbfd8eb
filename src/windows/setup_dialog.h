#pragma once

#include "core/alarm.h"
#include "core/alarm_rule.h"
#include "core/settings.h"
#include "widgets/file_dialog.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class SetupDialog;
}
class AlarmListModel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct Services;
struct StoredAlarm;

// The setup window: the week's alarm schedule, the player's path, the snooze
// and fade-in times, the start-minimized and keep-running options. Its controls are the live
// settings, which the alarm reads at the moment of use, saved or not; while
// they differ from what was last loaded or saved, a line beside SAVE says so.
// Saving and reloading the settings file are actions handed to it; leaving
// the window emits closed().
class SetupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SetupDialog(Services& services);
    ~SetupDialog() override;

    // The row of a day of the week, 1 = Sunday .. 7 = Saturday.
    AlarmRow alarmRow(int weekday) const;
    std::string alarmPlaylist(int weekday) const; // as the file system spells it
    QString playerPath() const;
    int snoozeMinutes() const;
    int fadeInSeconds() const;
    // How long an alarm rings when nobody stops or snoozes it.
    int ringMinutes() const;
    bool startMinimized() const;
    // Whether closing the main window keeps the program running; nothing
    // until the user has chosen, here or when asked on closing.
    std::optional<bool> keepRunningChoice() const { return keepRunningChoice_; }
    void setKeepRunningChoice(bool keepRunning);
    // "Wake the computer for alarms", as the box stands, saved or not.
    bool wakeComputer() const;
    // The line under that box: whether the computer wakes, or why not.
    void showWakeStatus(const QString& text);
    // A line under the player's path: a player found on a first start, or
    // which packages would bring one.
    void showPlayerNote(const QString& text);
    // Fills the player's path with one found on this machine; the user still
    // confirms it with SAVE.
    void suggestPlayer(const QString& path);
    // The alarms of the "More alarms" list, in list order, with their playlists.
    std::vector<Alarm> listedAlarms() const;
    // Clears the check box of a listed alarm (a once-alarm that is done).
    void turnOffListedAlarm(int index);
    // The day rows' playlist dialog, also the listed alarms'.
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
    void onAutostartClicked(bool checked);
    void onAddAlarmClicked();
    void onEditAlarmClicked();
    void onRemoveAlarmClicked();

  signals:
    void closed();
    // "Test alarm": ring the alarm of this day now.
    void testAlarmRequested(int weekday);
    // "Test alarm" with a listed alarm chosen: ring it (by its place) now.
    void listedAlarmTestRequested(int index);
    // A day row's check box, hour or minute, or the "More alarms" list, was
    // changed by the user.
    void alarmRowsEdited();
    // "Wake the computer for alarms" was ticked or unticked, by the user or a load.
    void wakeComputerToggled(bool on);

  protected:
    void reject() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // One alarm row of the schedule.
    struct DayRow {
        QCheckBox* enabled;
        QSpinBox* hour;
        QSpinBox* minute;
        QLineEdit* playlist;
        QPushButton* browse;
        std::array<QWidget*, 5> parts() const;
    };
    void setUpRows();
    void setUpRanges();
    void setUpScrolling();
    void placeFootLines();
    void fitToScreen();
    void setFixedWindowSize(const QSize& size);
    void setUpControls();
    void nameRowParts();
    void connectHandlers();
    void connectEditSignals();
    void leaveWithoutSaving();
    void showAutostartState();
    void onValueEdited();
    void showSavedState();
    Settings liveSettings() const;
    int testAlarmWeekday() const;
    void showTestAlarmTarget();
    void browseInto(FileDialog& dialog, QLineEdit* edit);
    const DayRow& row(int weekday) const;
    void setUpAlarmList();
    void openAlarmDialog(int row);
    int selectedAlarmRow() const;
    void showAlarmListState();
    void applyAlarms(const std::vector<StoredAlarm>& alarms);
    std::vector<StoredAlarm> storedAlarms() const;
    bool alarmListKeyPressed(QEvent* event);

    std::unique_ptr<Ui::SetupDialog> ui_;
    Services& services_;
    std::array<DayRow, 7> rows_{}; // by weekday - 1, Sunday first
    int chosenWeekday_ = 0;        // the row last worked in; 0: none yet
    bool listChosen_ = false;      // the "More alarms" list was worked in after the rows
    bool applying_ = false;        // apply() is filling the controls
    Settings savedValues_;         // the controls' values as last loaded or saved
    std::optional<bool> keepRunningChoice_;
    std::function<void()> save_;
    std::function<void()> reload_;
    FileDialog playlistDialog_; // shared by the seven day rows
    FileDialog playerDialog_;
    AlarmListModel* alarmModel_ = nullptr;
};

// A spin box's text as a whole number; 0 while it is not one.
int spinValue(const QSpinBox* box);
