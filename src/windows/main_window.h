#pragma once

#include "widgets/file_dialog.h"

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class MainWindow;
}
class PlaylistList;
struct LocalDateTime;
struct Services;
struct Settings;

// The main window: file browser, playlist, buttons, clock, next alarm, status
// bar, volume bars and the clock timer. It asks for the other windows with
// signals, announces each clock tick, and reads the player's path through a
// function handed to it.
class MainWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MainWindow(Services& services);
    ~MainWindow() override;

    void setPlayerPathSource(std::function<QString()> playerPath);
    // Decides, when the window is closed, whether the program keeps running
    // with the window hidden (true) or ends (false, also when none is set).
    void setKeepRunningSource(std::function<bool()> keepRunning);
    // The browser's directory, where the playlist dialogs start and the volume bars.
    void apply(const Settings& settings);
    void collect(Settings& settings) const;

    // The full path of the file selected in the browser, in file-system
    // bytes; empty when none is.
    std::string selectedFile() const;
    const PlaylistList& playlist() const;
    // The volume bars' setting: left in the low, right in the high 16 bits.
    std::uint32_t volumeWord() const;
    const QTimer& clockTimer() const { return clockTimer_; }
    // Whether anyone can see the clock: the window is shown and not minimized.
    bool clockWatched() const;
    // Runs the clock's once-a-second timer, showing the present second at
    // once, or stops it while nobody watches the clock.
    void setClockRunning(bool running);
    // The playlist Open dialog; the settings keep the directory it last used.
    FileDialog& openPlaylistDialog() { return openPlaylistDialog_; }

  public slots:
    // Shows a text in the status bar's file-information panel.
    void showFileStatus(const QString& text);
    // "Next alarm: <weekday> <hh:mm>" or "No alarm set".
    void showNextAlarm(const QString& text);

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
    // Ends the program as closing the window always did: the player's window
    // is moved aside and a playing player goes on.
    void endProgram();

  signals:
    void setupRequested();
    void tagEditorRequested();
    void aboutRequested();
    // Once a second, with the time the clock shows.
    void clockTicked(const LocalDateTime& now);
    // The window was shown, hidden, minimized or restored: see clockWatched().
    void clockWatchedChanged();
    // Stop was pressed: the players were ended.
    void stopped();
    // The volume bars moved; the word holds left and right.
    void volumeChanged(std::uint32_t volume);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void setUpControls();
    void setUpDialogs();
    void setUpBrowser();
    void connectHandlers();
    void connectPlayerHandlers();
    void connectPlaylistHandlers();
    void applyControlStates();
    void showClock(const LocalDateTime& now);
    void movePlayerWindowAside();
    void endPlayback();
    std::string shortName(const std::string& path);
    std::string m3uText(const std::vector<std::string>& lines);
    bool writePlaylist(const std::vector<std::string>& paths, const QString& fileName);
    QString temporaryPlaylist() const;

    std::unique_ptr<Ui::MainWindow> ui_;
    Services& services_;
    std::function<QString()> playerPath_;
    std::function<bool()> keepRunning_;
    QTimer clockTimer_;
    FileDialog savePlaylistDialog_;
    FileDialog openPlaylistDialog_;
};
