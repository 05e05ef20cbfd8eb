#pragma once

#include "widgets/services.h"

// The close question on screen: a message box over the main window with
// "Keep running in the background" (the default) and "Quit".
class QtCloseQuestion : public CloseQuestion {
  public:
    bool keepRunning(QWidget* parent) override;
};
