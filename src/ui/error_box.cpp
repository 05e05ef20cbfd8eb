/*
 * Shows an exception's text, read as UTF-8 and closed with a full stop, in a stop box.
 */
#include "ui/error_box.h"

#include "ui/app_title.h"
#include "ui/services.h"

void ShowErrorBox(MessageBoxes& messages, const std::exception& error) {
    messages.Show(AppTitle(), QString::fromUtf8(error.what()) + ".", MbIconStop | MbOk);
}
