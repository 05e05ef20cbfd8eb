/*
 * Gives windows their common look, centres each on its first showing only, and minimizes those on
 * screen.
 */
#include "ui/support/window_look.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

void showWindow(QWidget* window) {
    constexpr const char* placed = "rvPlaced";
    // The mark is kept on the window itself, so a later call leaves it where the user moved it.
    if (!window->property(placed).toBool()) {
        window->setProperty(placed, true);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window->move(frame.topLeft());
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void setUpWindowLook(QWidget* window) {
    // Freezes the size the window has now, so its layout must be set up before this call.
    window->setFixedSize(window->size());
    window->setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    QFont base = window->font();
    base.setPixelSize(11);
    window->setFont(base);
}

void minimizeShownWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Tool windows, popups and tooltips have other types and are left alone.
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            window->showMinimized();
    }
}
