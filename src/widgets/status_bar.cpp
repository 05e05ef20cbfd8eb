#include "widgets/status_bar.h"

#include "texts/playlist_text.h"

#include <QLabel>

#include <algorithm>

namespace {
// Panel widths in pixels: the count panel, the total-time panel; the third takes the rest.
// Each is widened when the font needs more room for its usual texts.
constexpr int kCountWidth = 80;
constexpr int kTimeWidth = 32;
} // namespace

StatusBar::StatusBar(QWidget* parent) : QFrame(parent) {
    setAutoFillBackground(true);
    const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft};
    const QString start[3] = {countText(0), QStringLiteral("00:00"), QString()};
    // A screen reader reads the first two panels' texts as their names and these lines as what
    // they show. The file panel, empty until a file is chosen, is named by its line and
    // describes the file by its text (setPanelText).
    const QString about[3] = {tr("Files in the playlist"), tr("Playing time of the playlist"),
                              tr("File information")};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(start[i], this);
        panels_[i]->setAlignment(align[i] | Qt::AlignVCenter);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMargin(1);
        if (i < 2)
            panels_[i]->setAccessibleDescription(about[i]);
        else
            panels_[i]->setAccessibleName(about[i]);
    }
}

QString StatusBar::panelText(int index) const {
    return panels_[index]->text();
}

void StatusBar::setPanelText(int index, const QString& text) {
    panels_[index]->setText(text);
    if (index < 2)
        placePanels();
    else
        panels_[index]->setAccessibleDescription(text);
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placePanels();
}

void StatusBar::placePanels() {
    const QFontMetrics metrics(font());
    const int edge1 = std::max({kCountWidth, metrics.horizontalAdvance(countText(888)) + 8,
                                panels_[0]->sizeHint().width() + 1});
    const int edge2 = edge1 + std::max({kTimeWidth, metrics.horizontalAdvance("000:00") + 8,
                                        panels_[1]->sizeHint().width() + 1});
    const int h = height();
    panels_[0]->setGeometry(0, 0, edge1 - 1, h);
    panels_[1]->setGeometry(edge1, 0, edge2 - edge1 - 1, h);
    panels_[2]->setGeometry(edge2, 0, width() - edge2, h);
}
