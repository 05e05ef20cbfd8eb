#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class AlarmWindow;
}
class AlarmSession;

// The window of a ringing alarm, titled "Reveillo alarm": the alarm's
// weekday and time, its playlist's name, and why the alarm tone sounds
// instead of the player when it does. Stop is the default button (Enter and
// Escape); Alt+S snoozes. Closing the window is Stop. It closes by itself when
// the session is snoozed or ends. The player's window, opening a moment after
// the alarm window, takes the keyboard from it: the alarm window takes it back
// once, so that Stop and Snooze are a key press away.
class AlarmWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AlarmWindow(AlarmSession* session, QWidget* parent = nullptr);
    ~AlarmWindow() override;

    // Shows the window in front of the others, on top, with keyboard focus on
    // Stop, and asks the desktop to draw attention to it.
    void present();

  public slots:
    // Escape and closing the window come here: they stop the alarm.
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showSession();
    void onStopClicked();
    void onSnoozeClicked();
    void onSessionOver();

    std::unique_ptr<Ui::AlarmWindow> ui_;
    QPointer<AlarmSession> session_;
    bool keyboardTakenBack_ = false;
};
