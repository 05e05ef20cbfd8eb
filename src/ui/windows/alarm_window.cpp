/*
 * Presents one ringing alarm and turns Stop, Snooze, Escape and closing into calls on its session.
 * The texts are read from the session once, at construction; afterwards only the reason label
 * follows it. The session's end signals lead to onSessionOver, which lets go of the session and
 * closes the dialog. present() puts the window on screen, and each call allows one more taking
 * back of the keyboard.
 */
#include "ui/windows/alarm_window.h"

#include "core/number_format.h"
#include "ui/app/alarm_session.h"
#include "ui/support/moment_text.h"
#include "ui/support/window_roles.h"
#include "ui_alarm_window.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

AlarmWindow::AlarmWindow(AlarmSession* session, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AlarmWindow>()), session_(session) {
    installWindowRoles();
    ui_->setupUi(this);
    // Changing the flags hides a visible window, so they are set before the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui_->stopButton, &QPushButton::clicked, this, &AlarmWindow::onStopClicked);
    connect(ui_->snoozeButton, &QPushButton::clicked, this, &AlarmWindow::onSnoozeClicked);
    connect(session, &AlarmSession::reasonChanged, ui_->reasonLabel, &QLabel::setText);
    connect(session, &AlarmSession::silenced, this, &AlarmWindow::onSessionOver);
    connect(session, &AlarmSession::finished, this, &AlarmWindow::onSessionOver);
    // A QPointer is already null when destroyed is emitted, so onSessionOver then skips the
    // disconnect and just closes.
    connect(session, &QObject::destroyed, this, &AlarmWindow::onSessionOver);
    showSession();
}

AlarmWindow::~AlarmWindow() = default;

void AlarmWindow::showSession() {
    const LocalDateTime moment = session_->moment();
    const std::vector<RingingAlarm>& alarms = session_->setup().ringingAlarms;
    ui_->dayLabel->setText(dayText(moment.weekday));
    // Every alarm that rings, each beside its own time when it was set for another.
    ui_->nameLabel->setText(QString::fromStdString(ringingAlarmsText(alarms, moment)));
    ui_->nameLabel->setVisible(!alarms.empty());
    ui_->timeLabel->setText(
        QString::fromStdString(twoDigits(static_cast<std::uint16_t>(moment.hour)) + ":" +
                               twoDigits(static_cast<std::uint16_t>(moment.minute))));
    const QString playlist =
        QFile::decodeName(QByteArray::fromStdString(session_->setup().playlistPath));
    ui_->playlistLabel->setText(QFileInfo(playlist).fileName());
    // Both texts go into one arg call, so a "%2" inside an alarm's name is not taken for a
    // placeholder. The playlist label has to be filled before this line reads it.
    setAccessibleDescription(
        tr("Alarm %1: %2")
            .arg(ringingMomentDisplayText(moment, alarms), ui_->playlistLabel->text()));
    ui_->reasonLabel->setText(session_->reason());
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
    // Queued, so that the window is raised after the current activation change has been handled.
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

void AlarmWindow::onStopClicked() {
    if (session_ && session_->state() == AlarmSession::State::Ringing)
        session_->stop(); // the session's end closes the window
    else
        onSessionOver();
}

void AlarmWindow::onSnoozeClicked() {
    if (session_)
        session_->snooze();
}

void AlarmWindow::onSessionOver() {
    // Without this, a second end signal, such as finished after silenced, would run the close
    // again.
    if (session_)
        disconnect(session_, nullptr, this, nullptr);
    session_ = nullptr;
    // The base version is called because this class's reject() goes to onStopClicked, which with
    // no session left would come back here without end.
    QDialog::reject();
}
