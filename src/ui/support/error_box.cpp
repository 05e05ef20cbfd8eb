#include "ui/support/error_box.h"

#include "ui/support/app_title.h"
#include "ui/support/problem_text.h"
#include "ui/support/services.h"

void showErrorBox(MessageBoxes& messages, const std::exception& error) {
    messages.show(appTitle(), errorText(error) + ".", MbIconStop | MbOk);
}
