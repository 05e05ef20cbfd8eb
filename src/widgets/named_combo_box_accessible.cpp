/*
 * Installs an accessibility factory that answers for the class name DriveComboBox with an
 * interface of its own and returns null for other names. The interface keeps no state and asks the
 * live combo box at each call: the entry text is its value, the popup's view its child, and
 * showing or hiding the popup its action.
 */
#include "widgets/named_combo_box_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

class NamedComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return comboBox()->currentText();
        // With no accessible name set on the widget, the current entry stands in for it; otherwise
        // the base class answers.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return comboBox()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The list that drops down is the one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(comboBox()->view()) : nullptr;
    }
    // Must agree with child(): the view is index 0, and anything else, null included, gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == comboBox()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    // Both names lead to the same toggle, decided by whether the popup's view is visible now.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks the factories with each class name of the object, its own first.
QAccessibleInterface* driveComboBoxInterface(const QString& className, QObject* object) {
    // The cast relies on the class of this name deriving from QComboBox.
    if (className == QLatin1String("DriveComboBox"))
        return new NamedComboBoxAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void nameDriveComboBoxesForScreenReaders() {
    // A local static is initialised once per process, so later calls add no second factory.
    static const bool kInstalled = [] {
        QAccessible::installFactory(&driveComboBoxInterface);
        return true;
    }();
    (void)kInstalled;
}
