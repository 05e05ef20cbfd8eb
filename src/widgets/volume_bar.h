#pragma once

#include <QScrollBar>

// The main window's volume bars: a scroll bar that shows keyboard focus. The
// style draws no focus mark on scroll bars, and the bars are too thin for a
// mark beside the slider, so a focused bar gets a frame in the highlight colour.
class VolumeBar : public QScrollBar {
    Q_OBJECT
  public:
    explicit VolumeBar(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
