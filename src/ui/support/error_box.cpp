#include "ui/support/error_box.h"

#include "ui/support/app_title.h"
#include "ui/support/services.h"

void ShowErrorBox(MessageBoxes& messages, const std::exception& error) {
    messages.Show(AppTitle(), QString::fromUtf8(error.what()) + ".", MbIconStop | MbOk);
}
