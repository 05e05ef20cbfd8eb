#include "ui/support/qt_message_boxes.h"

#include <QMessageBox>

void QtMessageBoxes::show(const QString& caption, const QString& text, unsigned flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if ((flags & 0xF0) == MbIconStop)
        icon = QMessageBox::Critical;
    else if ((flags & 0xF0) == MbIconInformation)
        icon = QMessageBox::Information;
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec(); // a nested loop: the clock keeps ticking behind the box
}
