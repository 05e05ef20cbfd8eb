#include "widgets/sliced_work.h"

#include "widgets/gauge_steps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <exception>

namespace {

// A slice ends after this long, so the event loop runs several times in the 100 ms within
// which a user expects a window to answer, or after this many steps, so that even fast steps
// leave the event loop a turn now and then.
constexpr qint64 kSliceMs = 30;
constexpr std::size_t kSliceSteps = 4096;

// Holds back the clicks and keys meant for one window while its work runs and turns Escape
// into abandoning the work. Other windows (an alarm ringing meanwhile) take their input.
class InputHold : public QObject {
  public:
    InputHold(QWidget* window, std::function<void()> onEscape)
        : window_(window), onEscape_(std::move(onEscape)) {
        qApp->installEventFilter(this);
    }
    ~InputHold() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type()))
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != window_)
            return false;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            onEscape_();
        return true;
    }

  private:
    static bool isInput(QEvent::Type type) {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

    QWidget* window_;
    std::function<void()> onEscape_;
};

} // namespace

bool SlicedWork::run(std::size_t count, const std::function<void(std::size_t)>& step) {
    if (count == 0)
        return true;
    gauge_->setMaximum(static_cast<int>(count));
    const GaugeShown shown(gauge_);
    GaugeSteps steps(gauge_, count);
    QEventLoop loop;
    std::size_t done = 0;
    bool abandoned = false;
    std::exception_ptr error;
    const InputHold hold(window_, [&] {
        abandoned = true;
        loop.quit();
    });
    // Single shot, started again after each slice: a step that waits on a message box runs
    // the event loop, and the next slice must not start inside it.
    QTimer slices;
    slices.setSingleShot(true);
    QObject::connect(&slices, &QTimer::timeout, &loop, [&] {
        QElapsedTimer clock;
        clock.start();
        try {
            for (std::size_t n = 0; n < kSliceSteps && done < count && !abandoned; ++n) {
                step(done++);
                if (clock.elapsed() >= kSliceMs)
                    break;
            }
            steps.reach(done);
        } catch (...) {
            error = std::current_exception();
        }
        if (error || done == count || abandoned)
            loop.quit();
        else
            slices.start(0);
    });
    window_->setCursor(Qt::BusyCursor);
    slices.start(0);
    loop.exec();
    window_->unsetCursor();
    if (error)
        std::rethrow_exception(error);
    return done == count && !abandoned;
}
