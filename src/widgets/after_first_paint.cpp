#include "widgets/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches its parent's events until the first paint, then hands the action
// to the event loop's next turn (the painting still has to reach the screen)
// and goes.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget* widget, std::function<void()> action)
        : QObject(widget), widget_(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            widget_->removeEventFilter(this);
            QTimer::singleShot(0, widget_, std::move(action_));
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* widget_;
    std::function<void()> action_;
};

} // namespace

void runAfterFirstPaint(QWidget* widget, std::function<void()> action) {
    new FirstPaintWatch(widget, std::move(action));
}
