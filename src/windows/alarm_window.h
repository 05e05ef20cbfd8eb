#pragma once

#include "core/alarm_text.h"
#include "core/local_time.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

namespace Ui {
class AlarmWindow;
}

// What the window shows of a ringing alarm.
struct RingingView {
    LocalDateTime moment; // the alarm's moment, as set
    // The alarms that ring together; none for a weekday row alone.
    std::vector<RingingAlarm> alarms;
    QString playlistPath;
    QString reason; // why the tone sounds instead of the player; empty while all is well
};

// The window of a ringing alarm, titled "Reveillo alarm": the alarm's
// weekday and time, its playlist's name, and why the alarm tone sounds
// instead of the player when it does. Stop is the default button (Enter and
// Escape); Alt+S snoozes. Closing the window is Stop. It closes by itself when
// the ring is snoozed or ends (end()). The player's window, opening a moment after
// the alarm window, takes the keyboard from it: the alarm window takes it back
// once, so that Stop and Snooze are a key press away.
class AlarmWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AlarmWindow(const RingingView& view, QWidget* parent = nullptr);
    ~AlarmWindow() override;

    // Shows the window in front of the others, on top, with keyboard focus on
    // Stop, and asks the desktop to draw attention to it.
    void present();
    void showReason(const QString& reason);
    // The ring is over, snoozed or stopped elsewhere: the window closes.
    void end();

  signals:
    void stopRequested();
    void snoozeRequested();

  public slots:
    // Escape and closing the window come here: they stop the alarm.
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showRing(const RingingView& view);
    void onStopClicked();

    std::unique_ptr<Ui::AlarmWindow> ui_;
    bool keyboardTakenBack_ = false;
    bool ended_ = false;
};
