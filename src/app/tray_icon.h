#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

class QAction;

// Reveillo's icon in the desktop's tray while it runs, also with its main
// window hidden: the tooltip tells the next alarm, the menu shows the window,
// stops a ringing alarm or ends the program. Clicking the icon shows the window.
class TrayIcon : public QObject {
    Q_OBJECT
  public:
    explicit TrayIcon(QObject* parent = nullptr);

    // "Next alarm: <weekday> <hh:mm>" or "No alarm set".
    void showNextAlarm(const QString& text);
    // "Stop alarm" can be chosen only while an alarm rings.
    void setRinging(bool ringing);
    QString toolTip() const { return icon_.toolTip(); }
    const QMenu& menu() const { return menu_; }

  signals:
    void showRequested();
    void stopRequested();
    void quitRequested();

  private:
    QMenu menu_;
    QAction* stopAction_;
    QSystemTrayIcon icon_;
};
