#pragma once

#include "ui/file_dialog.h"

#include <QDialog>
#include <memory>

namespace Ui {
class Tsetupform;
}
class QCheckBox;
class QLineEdit;
class QSpinBox;
struct Services;

// The setup window: the week's alarm schedule, the player's path and the
// start-minimized option. Its controls are the live settings.
class Tsetupform : public QDialog {
    Q_OBJECT
  public:
    explicit Tsetupform(Services& services);
    ~Tsetupform() override;

    std::unique_ptr<Ui::Tsetupform> ui;

    // One alarm row of the schedule.
    struct DayRow {
        QCheckBox* on;
        QSpinBox* hour;
        QSpinBox* minute;
        QLineEdit* playlist;
    };
    // The row of a day of the week, 1 = Sunday .. 7 = Saturday.
    DayRow Row(int weekday) const;
    // A spin box's text as a whole number; 0 while it is not one.
    static int SpinValue(const QSpinBox* box);

    // The setup window's playlist dialog, shared by the seven day rows, and
    // the player's dialog.
    FileDialog PlaylistBrowse;
    FileDialog WinplayFindDialog;

    // The settings file "REVEILLO.INI" beside the program into the controls
    // of this window and the main window, and back.
    void LoadSettings();
    void SaveSettings();

    void FormCreate();
    void BitBtn1Click();      // SAVE
    void BitBtn2Click();      // OK
    void CancelButtonClick(); // Undo
    void MondayBrowseButtonClick();
    void ThuesdayBrowseClick();
    void WednesdayBrowseButtonClick();
    void ThursdayBrowsebuttonClick();
    void FridayBrowsebuttonClick();
    void SaterdayBrowseButtonClick();
    void SundayBrowsebuttonClick();
    void Winplay3BrowseClick();

  protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetUpControls();
    void ConnectHandlers();
    void LeaveWithoutSaving();
    void BrowseInto(FileDialog& dialog, QLineEdit* edit);
    QString SettingsPath() const;

    Services& services_;
};
