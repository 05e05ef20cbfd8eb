// The main window's parts as a screen reader names them, through Qt's
// accessibility interfaces: the drive box by its own name, not by the drive it
// shows, and the status bar's file field even while it is empty.
#include "fakes/fake_services.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QtTest>

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return face;
}

// The status bar's panel that shows the chosen file's information, the last of three.
QLabel* fileField() {
    const QList<QLabel*> panels =
        partOf<StatusBar>(mainWindow(), "statusBar")->findChildren<QLabel*>();
    return panels.size() == 3 ? panels[2] : nullptr;
}

} // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
  private slots:
    // The box is "Drive" whatever it shows; what it shows is its value, and its
    // list is its child, as for any combo box.
    void driveBoxIsNamedDrive() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        auto* box = partOf<DriveComboBox>(mainWindow(), "driveCombo");
        QAccessibleInterface* face = accessibleOf(box);
        QCOMPARE(face->role(), QAccessible::ComboBox);
        QCOMPARE(face->text(QAccessible::Name), QString("Drive"));
        QCOMPARE(face->text(QAccessible::Value), box->currentText());
        QVERIFY(!box->currentText().isEmpty());
        QCOMPARE(face->childCount(), 1);
        QCOMPARE(face->child(0)->object(), box->view());
        QCOMPARE(face->indexOfChild(face->child(0)), 0);
        QVERIFY(face->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Empty at start, then the file's line: the field keeps its name and
    // describes the file.
    void fileFieldIsNamed() {
        Harness set;
        set.WritePlayerSettings();
        set.WriteReadme();
        set.Create();
        QLabel* field = fileField();
        QVERIFY(field != nullptr);
        QAccessibleInterface* face = accessibleOf(field);
        QCOMPARE(field->text(), QString());
        QCOMPARE(face->text(QAccessible::Name), QString("File information"));
        mainWindow()->showFileStatus("Sunrise - 128 kbit - 3:35");
        QCOMPARE(field->text(), QString("Sunrise - 128 kbit - 3:35"));
        QCOMPARE(face->text(QAccessible::Name), QString("File information"));
        QCOMPARE(face->text(QAccessible::Description), QString("Sunrise - 128 kbit - 3:35"));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
