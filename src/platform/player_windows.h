#pragma once

#include <string>

// Top-level windows of other programs, found by their exact title.
class PlayerWindows {
  public:
    virtual ~PlayerWindows() = default;
    // Asks the first window titled `title` to close. Nothing happens when there is none.
    virtual void closeWindow(const std::string& title) = 0;
    // Moves the first window titled `title` to (x, y) keeping its size, lowers it
    // to the bottom of the stack and shows it. Nothing happens when there is none.
    virtual void moveToBottom(const std::string& title, int x, int y) = 0;
};
