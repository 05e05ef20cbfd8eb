#pragma once

#include "widgets/services.h"

// File dialogs on screen, modal to the window that opens them.
class QtFileDialogs : public FileDialogs {
  public:
    std::optional<QString> run(QWidget* window, const FileDialog& dialog) override;
};
