#include "widgets/playlist_gauge.h"

#include <QPainter>
#include <QStaticText>

#include <algorithm>

namespace {
const QColor kBar(0x00, 0x00, 0x80); // navy
const QColor kPaper(Qt::white);
} // namespace

PlaylistGauge::PlaylistGauge(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The text is written twice, each time clipped to one side of the bar's edge, so that it reads
// navy on the white part and white on the navy part.
void PlaylistGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    const QRect filled(inside.topLeft(), QSize(filledWidth(inside.width()), inside.height()));
    const QRect empty = inside.adjusted(filled.width(), 0, 0, 0);
    painter.fillRect(rect(), palette().color(QPalette::Dark)); // the frame, left round the inside
    painter.fillRect(filled, kBar);
    painter.fillRect(empty, kPaper);
    if (!isTextVisible())
        return;
    QStaticText shown(text()); // laid out once for both passes
    shown.prepare(painter.transform(), font());
    const QSizeF size = shown.size();
    const QPointF at(inside.left() + (inside.width() - size.width()) / 2,
                     inside.top() + (inside.height() - size.height()) / 2);
    painter.setClipRect(empty);
    painter.setPen(kBar);
    painter.drawStaticText(at, shown);
    painter.setClipRect(filled);
    painter.setPen(kPaper);
    painter.drawStaticText(at, shown);
}

// Before the first step the gauge's value lies below its range; it then shows no bar.
int PlaylistGauge::filledWidth(int width) const {
    const qint64 span = qint64(maximum()) - minimum();
    const qint64 done = qint64(value()) - minimum();
    if (span <= 0 || done <= 0)
        return 0;
    return int(std::min<qint64>(width, width * done / span));
}
