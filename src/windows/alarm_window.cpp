#include "windows/alarm_window.h"

#include "core/number_format.h"
#include "texts/moment_text.h"
#include "ui_alarm_window.h"
#include "widgets/window_roles.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <algorithm>

AlarmWindow::AlarmWindow(const RingingView& view, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AlarmWindow>()) {
    installWindowRoles();
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui_->stopButton, &QPushButton::clicked, this, &AlarmWindow::onStopClicked);
    connect(ui_->snoozeButton, &QPushButton::clicked, this, &AlarmWindow::snoozeRequested);
    showRing(view);
}

AlarmWindow::~AlarmWindow() = default;

void AlarmWindow::showRing(const RingingView& view) {
    const LocalDateTime& moment = view.moment;
    const std::vector<RingingAlarm>& alarms = view.alarms;
    ui_->dayLabel->setText(dayText(moment.weekday));
    // Every alarm that rings, each beside its own time when it was set for another.
    ui_->nameLabel->setText(QString::fromStdString(ringingAlarmsText(alarms, moment)));
    ui_->nameLabel->setVisible(!alarms.empty());
    ui_->timeLabel->setText(
        QString::fromStdString(twoDigits(static_cast<std::uint16_t>(moment.hour)) + ":" +
                               twoDigits(static_cast<std::uint16_t>(moment.minute))));
    ui_->playlistLabel->setText(QFileInfo(view.playlistPath).fileName());
    setAccessibleDescription(
        tr("Alarm %1: %2")
            .arg(ringingMomentDisplayText(moment, alarms), ui_->playlistLabel->text()));
    ui_->reasonLabel->setText(view.reason);
    // Many or long names wrap: the window grows to show every line of them.
    resize(width(), std::max(height(), heightForWidth(width())));
}

void AlarmWindow::present() {
    keyboardTakenBack_ = false;
    show();
    raise();
    activateWindow();
    ui_->stopButton->setFocus();
    QApplication::alert(this);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void AlarmWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Another program's window became active (none of ours is): the first time that
    // happens while the window is shown, it is the player's window opening.
    if (event->type() != QEvent::ActivationChange || keyboardTakenBack_ || !isVisible() ||
        QApplication::activeWindow() != nullptr)
        return;
    keyboardTakenBack_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            raise();
            activateWindow();
        },
        Qt::QueuedConnection);
}

void AlarmWindow::reject() {
    onStopClicked();
}

void AlarmWindow::showReason(const QString& reason) {
    ui_->reasonLabel->setText(reason);
}

// Stop ends the ring and closes the window at once, whether or not the ring was still on.
void AlarmWindow::onStopClicked() {
    if (!ended_)
        emit stopRequested();
    end();
}

void AlarmWindow::end() {
    if (ended_)
        return;
    ended_ = true;
    QDialog::reject();
}
