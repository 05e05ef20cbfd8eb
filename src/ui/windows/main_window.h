#pragma once

#include "ui/support/file_dialog.h"

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class MainWindow;
}
class AlarmRule;
class AlarmSchedule;
class PlaylistList;
struct LocalDateTime;
struct Services;
struct Settings;

// The main window: file browser, playlist, buttons, clock, status bar,
// volume bars and the clock timer. It asks for the other windows with
// signals and reads the alarm settings through an AlarmSchedule.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(Services& services);
    ~MainWindow() override;

    void setAlarmSchedule(const AlarmSchedule* schedule);
    // The browser's directory, where the playlist dialogs start and the volume bars.
    void apply(const Settings& settings);
    void collect(Settings& settings) const;

    // The full path of the file selected in the browser, in file-system
    // bytes; empty when none is.
    std::string selectedFile() const;
    const PlaylistList& playlist() const;
    const QTimer& clockTimer() const { return clockTimer_; }
    // The playlist Open dialog; the settings keep the directory it last used.
    FileDialog& openPlaylistDialog() { return openPlaylistDialog_; }

  public slots:
    // Shows a text in the status bar's file-information panel.
    void showFileStatus(const QString& text);

    // The handlers. Public so that each can also be run whatever the state of
    // its control; an escaping error is the caller's to show.
    void onClockTimeout();
    void onSetupClicked();
    void onEditTagClicked();
    void onAboutClicked();
    void onStopClicked();
    void onVolumeChanged();
    void onAddClicked();
    void onRemoveClicked();
    void onFileListChanged();
    void onOpenClicked();
    void onSaveAsClicked();
    void onSaveListClicked();
    void onPlayClicked();
    void onShufflePlayClicked();
    void onPlayNowClicked();
    void launchPlayer(const std::string& path);

  signals:
    void setupRequested();
    void tagEditorRequested();
    void aboutRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void setUpControls();
    void setUpDialogs();
    void setUpBrowser();
    void connectHandlers();
    void connectPlayerHandlers();
    void connectPlaylistHandlers();
    void applyControlStates();
    void showClock(const LocalDateTime& now);
    void checkAlarm(const LocalDateTime& now);
    void movePlayerWindowAside();
    std::string shortName(const std::string& path);
    bool appendOpenedEntry(const std::string& path, const std::string& line);
    std::string m3uText(const std::vector<std::string>& lines);
    void writePlaylist(const std::vector<std::string>& paths, const QString& fileName);
    QString temporaryPlaylist() const;

    std::unique_ptr<Ui::MainWindow> ui;
    Services& services_;
    const AlarmSchedule* schedule_ = nullptr;
    std::unique_ptr<AlarmRule> alarm_;
    QTimer clockTimer_;
    FileDialog savePlaylistDialog_;
    FileDialog openPlaylistDialog_;
};
