#pragma once

#include <QSpinBox>

// A spin box that shows its value with at least two digits, as a clock
// does ("07", "05"); typing "7" or "07" gives the same value.
class TwoDigitSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit TwoDigitSpinBox(QWidget* parent = nullptr);

  protected:
    QString textFromValue(int value) const override;
};
