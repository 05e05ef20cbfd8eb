#pragma once

#include "widgets/services.h"

// Message boxes on screen, modal to the window that shows them, with the caption, text and
// icon given.
class QtMessageBoxes : public MessageBoxes {
  public:
    void show(QWidget* window, const QString& caption, const QString& text,
              unsigned flags) override;
};
