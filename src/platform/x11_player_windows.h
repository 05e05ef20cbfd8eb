#pragma once

#include "platform/player_windows.h"

// Other programs' top-level windows on the X display, through libX11. The
// display is opened for each call; without one nothing is found. X errors
// (a window that vanishes during the call) are ignored for the call's length.
class X11PlayerWindows : public PlayerWindows {
  public:
    void closeWindow(const std::string& title) override;
    void moveToBottom(const std::string& title, int x, int y) override;
};
