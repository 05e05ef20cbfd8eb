#pragma once

#include <QProgressBar>
#include <cstddef>

// Shows a gauge for as long as it lives, so that an error in the work it follows hides it as
// well.
class GaugeShown {
  public:
    explicit GaugeShown(QProgressBar* gauge) : gauge_(gauge) {
        gauge_->setValue(0);
        gauge_->show();
    }
    ~GaugeShown() { gauge_->hide(); }
    GaugeShown(const GaugeShown&) = delete;
    GaugeShown& operator=(const GaugeShown&) = delete;

  private:
    QProgressBar* gauge_;
};

// Moves a gauge through `count` steps, setting it only when the whole percentage it shows
// changes: each setValue costs a repaint and an accessibility event, too much to pay per entry
// of a long playlist. The percentage is cut down as the gauge's text cuts it, so the last step,
// and only the last, reaches 100 % and sets the gauge to `count`.
class GaugeSteps {
  public:
    GaugeSteps(QProgressBar* gauge, std::size_t count) : gauge_(gauge), count_(count) {}

    void reach(std::size_t done) {
        const std::size_t percent = done * 100 / count_;
        if (percent == percent_)
            return;
        percent_ = percent;
        gauge_->setValue(static_cast<int>(done));
    }

  private:
    QProgressBar* gauge_;
    std::size_t count_;
    std::size_t percent_ = 0;
};
