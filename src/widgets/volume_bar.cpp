/*
 * Draws the scroll bar as usual, then a frame over it while focused.
 */
#include "widgets/volume_bar.h"

#include <QPainter>

VolumeBar::VolumeBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void VolumeBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen straddles its path, so an inset of 1 keeps the stroke inside.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
