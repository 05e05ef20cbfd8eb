#pragma once

#include "ui/file_dialog.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class TMainForm;
}
class AlarmRule;
struct LocalDateTime;
struct Services;

// The main window: file browser, playlist, buttons, clock, status bar,
// volume bars and the 100 ms timer.
class TMainForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMainForm(Services& services);
    ~TMainForm() override;

    // The window's controls, reached directly by the other windows.
    std::unique_ptr<Ui::TMainForm> ui;
    QTimer Timer1;
    FileDialog SavePlaylist;
    FileDialog OpenListDialog;

    // The playlist: display names in ui->ListBox, full paths here, index for index.
    QStringList FullNamesList;
    std::int32_t PlaylistCount = 0;
    std::int32_t PlaylistSeconds = 0;

    // Start-up, closing and the secondary windows.
    void FormCreate();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void SetupClick();
    void EditTagButtonClick();
    void AboutBoxButtonClick();

    // The 100 ms tick: control states, then the clock and the alarm.
    void Timer1Timer();

    // The player: launch, stop, volume.
    void LaunchPlayer(const QString& path);
    QString ShortName(const QString& path);
    void StopClick();
    void VolumeControlLChange();

    // The playlist.
    void AddbuttonClick();
    void RemoveButtonClick();
    void FileListBoxChange();
    void OpenButtonClick();
    void SaveAsButtonClick();
    void SaveListButtonClick();
    void PlayButtonClick();
    void ShufflePlayButtonClick();
    void PlaynowbuttonClick();
    QString LongName(const QString& path);

  private:
    // The playlist's shared steps.
    void ShowPlaylistCount();
    void ShowPlaylistTotal();
    void ClearPlaylist();
    bool AppendOpenedEntry(const std::string& path, const std::string& line);
    std::string ShortNameLine(qsizetype index);
    void WritePlaylist(const QString& fileName);
    QString TemporaryPlaylist() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetUpControls();
    void ConnectHandlers();
    void ConnectPlayerHandlers();
    void ConnectPlaylistHandlers();
    void ApplyControlStates();
    void ShowClock(const LocalDateTime& now);
    void CheckAlarm(const LocalDateTime& now);

    Services& services_;
    std::unique_ptr<AlarmRule> alarm_;
};
