#pragma once

#include <cstddef>
#include <functional>

class QProgressBar;
class QWidget;

// Long work of a window (a playlist of a whole music library read or written) done in slices
// from the event loop, one step per entry: between slices the window repaints, timers fire
// (the clock, an alarm) and the gauge shows how far the work is. While it runs the window takes
// no clicks or keys but Escape, which abandons the work; closing the program abandons it too.
class SlicedWork {
  public:
    // The window whose input waits for the work, and the gauge shown during it (its maximum is
    // set to the number of steps).
    SlicedWork(QWidget* window, QProgressBar* gauge) : window_(window), gauge_(gauge) {}

    // Calls step(0) .. step(count - 1) in order. True when every step ran; false when the work
    // was abandoned, after which no further step runs. An exception from a step ends the work
    // and is thrown again from here.
    bool run(std::size_t count, const std::function<void(std::size_t)>& step);

  private:
    QWidget* window_;
    QProgressBar* gauge_;
};
