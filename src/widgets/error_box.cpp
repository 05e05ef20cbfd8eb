/*
 * Turns an exception into a message box through the given service, and finds the window over which
 * connectGuarded has that box shown.
 */
#include "widgets/error_box.h"

#include "texts/app_title.h"
#include "texts/problem_text.h"
#include "widgets/services.h"

#include <QWidget>

void showErrorBox(MessageBoxes& messages, QWidget* window, const std::exception& error) {
    messages.show(window, appTitle(), errorText(error) + ".", MbIconStop | MbOk);
}

QWidget* windowOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? widget->window() : nullptr;
}
