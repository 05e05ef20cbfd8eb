#pragma once

#include <QProgressBar>

// The playlist gauge: a flat navy bar on white with its percentage written across it. Shuffle
// Play moves it while its work holds the event loop, so every step is painted at once; the
// style's shaded, rounded bar and the picture behind a see-through one cost several times the
// work of a step, while this bar covers its whole area and paints nothing under it.
class PlaylistGauge : public QProgressBar {
    Q_OBJECT
  public:
    explicit PlaylistGauge(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int filledWidth(int width) const;
};
