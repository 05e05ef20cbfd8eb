#pragma once

#include "ui/support/services.h"

// Message boxes on screen: application-modal, with the caption, text and icon given.
class QtMessageBoxes : public MessageBoxes {
  public:
    void show(const QString& caption, const QString& text, unsigned flags) override;
};
