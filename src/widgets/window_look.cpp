#include "widgets/window_look.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void showWindow(QWidget* window) {
    constexpr const char* kPlaced = "rvPlaced";
    if (!window->property(kPlaced).toBool()) {
        window->setProperty(kPlaced, true);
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
    window->setFixedSize(window->size());
    window->setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
    QFont base = window->font();
    base.setPixelSize(11);
    window->setFont(base);
}

void minimizeShownWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            window->showMinimized();
    }
}

void keepOnTop(QWidget* window, bool onTop) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window->windowFlags())
        return;
    // The widget keeps the flags for the native window it makes when first shown; a native
    // window that exists already is told directly, so it stays where it is, shown.
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}
