/*
 * Gives two window classes an accessibility role by class name; null for everything else lets Qt
 * try its other factories.
 */
#include "widgets/window_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include <mutex>

namespace {

QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    // The cast below is valid only for widgets, and Qt may ask about any QObject.
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("MainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("AlarmWindow"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void installWindowRoles() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(windowInterface); });
}
