#include "widgets/reading_order.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Centres closer than this in height are one row of a fixed-position layout.
constexpr int kRowTolerance = 8;

bool takesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// A control of its own, not part of another control that takes the focus.
bool standsAlone(const QWidget* widget, const QWidget* window) {
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget())
        if (takesTab(up))
            return false;
    return true;
}

struct Placed {
    QWidget* widget;
    QRect rect; // in window coordinates
};

} // namespace

void setReadingTabOrder(QWidget* window) {
    std::vector<Placed> controls;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (takesTab(widget) && standsAlone(widget, window))
            controls.push_back(
                {widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
    std::stable_sort(controls.begin(), controls.end(), [](const Placed& a, const Placed& b) {
        return a.rect.center().y() < b.rect.center().y();
    });
    // Split into rows at each gap in height, then order each row from the left.
    auto rowStart = controls.begin();
    while (rowStart != controls.end()) {
        const int top = rowStart->rect.center().y();
        const auto rowEnd = std::find_if(rowStart, controls.end(), [top](const Placed& p) {
            return p.rect.center().y() - top > kRowTolerance;
        });
        std::stable_sort(rowStart, rowEnd,
                         [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
        rowStart = rowEnd;
    }
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1].widget, controls[i].widget);
}
