/*
 * Puts up the tray icon with its menu and passes the user's choices on as signals, without acting
 * on them itself. Whoever owns it supplies the tooltip and says when an alarm rings.
 */
#include "app/tray_icon.h"

#include <QAction>
#include <QIcon>

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
    menu_.setObjectName(QStringLiteral("trayMenu"));
    menu_.addAction(tr("&Show Reveillo"), this, &TrayIcon::showRequested);
    stopAction_ = menu_.addAction(tr("S&top alarm"), this, &TrayIcon::stopRequested);
    stopAction_->setEnabled(false);
    menu_.addSeparator();
    menu_.addAction(tr("&Quit Reveillo"), this, &TrayIcon::quitRequested);
    icon_.setIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Other reasons are ignored, among them the context click, which opens the menu
                // set above.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    emit showRequested();
            });
    icon_.show();
}

void TrayIcon::showNextAlarm(const QString& text) {
    // Leaves the icon alone when the same text comes again.
    if (icon_.toolTip() != text)
        icon_.setToolTip(text);
}

void TrayIcon::setRinging(bool ringing) {
    stopAction_->setEnabled(ringing);
}
