#include "services/qt_message_boxes.h"

#include <QMessageBox>

void QtMessageBoxes::show(QWidget* window, const QString& caption, const QString& text,
                          unsigned flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if ((flags & 0xF0) == MbIconStop)
        icon = QMessageBox::Critical;
    else if ((flags & 0xF0) == MbIconInformation)
        icon = QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok, window);
    // Modal to its window alone: a ringing alarm's window and the tray icon's menu answer
    // while it is up. Without a window it holds none.
    box.setWindowModality(Qt::WindowModal);
    box.exec(); // a nested loop: the clock keeps ticking behind the box
}
