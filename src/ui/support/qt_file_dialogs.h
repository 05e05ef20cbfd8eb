#pragma once

#include "ui/support/services.h"

// File dialogs on screen.
class QtFileDialogs : public FileDialogs {
  public:
    std::optional<QString> run(const FileDialog& dialog) override;
};
