// The setup window's page of controls: it scrolls where the screen is smaller
// than the window's design, and the lines at its foot take the height their
// text needs.
#include "windows/setup_dialog.h"

#include "ui_setup_dialog.h"
#include "widgets/screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

// The foot lines' design: one line of text each, one above the other.
constexpr int kFootLineHeight = 16;
constexpr int kFootLineGap = 2;
constexpr int kFootMargin = 6;

} // namespace

// The controls sit on a page of the design size in a frameless scroll area
// that fills the window, so the window looks as designed where it fits. The
// control that takes the keyboard's focus, by Tab or an access key, is
// scrolled into view.
void SetupDialog::setUpScrolling() {
    ui_->pageScroll->verticalScrollBar()->setAccessibleName(
        tr("Scroll the setup window up and down"));
    ui_->pageScroll->horizontalScrollBar()->setAccessibleName(
        tr("Scroll the setup window left and right"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && ui_->page->isAncestorOf(now))
            ui_->pageScroll->ensureWidgetVisible(now);
    });
}

// The note about the player and the settings file's place wrap, one under the
// other, and the page grows to hold them.
void SetupDialog::placeFootLines() {
    int top = ui_->playerNoteLabel->y();
    for (QLabel* line : {ui_->playerNoteLabel, ui_->settingsPathLabel}) {
        const int height = std::max(kFootLineHeight, line->heightForWidth(line->width()));
        line->setGeometry(line->x(), top, line->width(), height);
        top += height + kFootLineGap;
    }
    ui_->page->resize(ui_->page->width(), top - kFootLineGap + kFootMargin);
    if (isVisible())
        fitToScreen();
    else
        setFixedWindowSize(ui_->page->size());
}

// Where the screen's free area cannot hold the window with its frame, the
// window takes what there is and the page scrolls; it is moved in from any
// screen edge it crosses.
void SetupDialog::fitToScreen() {
    const QRect area = screen()->availableGeometry();
    const QMargins frame = windowFrame(this);
    const int scrollBar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui_->pageScroll);
    setFixedWindowSize(
        fittedWindowSize(ui_->page->size(), area.marginsRemoved(frame).size(), scrollBar));
    if (const QRect outer = geometry().marginsAdded(frame); !area.contains(outer))
        move(placedInside(outer, area));
}

// The window at a size of its own; the scroll area fills it.
void SetupDialog::setFixedWindowSize(const QSize& size) {
    setFixedSize(size);
    ui_->pageScroll->resize(size);
}
