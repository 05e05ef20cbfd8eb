#include "widgets/picture_backdrop.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// Without an alpha channel, so that a brush of it counts as opaque and Qt skips what lies
// below; the picture covers the whole area, so no pixel is see-through anyway.
QPixmap withoutAlpha(const QPixmap& pixmap) {
    QPixmap opaque = QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_RGB32));
    opaque.setDevicePixelRatio(pixmap.devicePixelRatio());
    return opaque;
}

} // namespace

void standOnPicture(QWidget* widget, QLabel* picture) {
    const QRect area = widget->geometry().translated(-picture->pos());
    if (widget->parentWidget() != picture->parentWidget() || !picture->rect().contains(area))
        return;
    // The picture as it draws itself there, and greyed as a disabled label greys its pixmap.
    const QPixmap shown = picture->grab(area);
    QStyleOption option;
    option.initFrom(picture);
    const QPixmap greyed = picture->style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    QPalette palette = widget->palette();
    const QPalette::ColorRole role = widget->backgroundRole();
    palette.setBrush(QPalette::Active, role, withoutAlpha(shown));
    palette.setBrush(QPalette::Inactive, role, withoutAlpha(shown));
    palette.setBrush(QPalette::Disabled, role, withoutAlpha(greyed));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void keepTextForPicture(QLabel* label) {
    QPalette onPicture = label->palette();
    onPicture.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(onPicture);
}
