/*
 * Shows an exception's text in the application's error box, and finds an object's top-level
 * window, null when the object is not a widget.
 */
#include "ui/support/error_box.h"

#include "ui/support/app_title.h"
#include "ui/support/problem_text.h"
#include "ui/support/services.h"

#include <QWidget>

void showErrorBox(MessageBoxes& messages, QWidget* window, const std::exception& error) {
    messages.show(window, appTitle(), errorText(error) + ".", MbIconStop | MbOk);
}

QWidget* windowOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? widget->window() : nullptr;
}
