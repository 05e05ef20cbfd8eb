#include "services/qt_close_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool QtCloseQuestion::keepRunning(QWidget* parent) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("Reveillo"),
        QCoreApplication::translate("CloseQuestion", "Your alarms ring only while Reveillo runs."),
        QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("closeQuestion"));
    QPushButton* keep = box.addButton(
        QCoreApplication::translate("CloseQuestion", "Keep running in the background"),
        QMessageBox::AcceptRole);
    keep->setObjectName(QStringLiteral("keepRunningButton"));
    QPushButton* quit = box.addButton(QCoreApplication::translate("CloseQuestion", "&Quit"),
                                      QMessageBox::RejectRole);
    quit->setObjectName(QStringLiteral("quitButton"));
    box.setDefaultButton(keep);
    // Escape and the title bar's close button keep the alarms, as the default does.
    box.setEscapeButton(keep);
    // Modal to the main window alone: a ringing alarm's window and the tray icon's menu answer
    // while it is up.
    box.setWindowModality(Qt::WindowModal);
    box.exec(); // a nested loop: the clock keeps ticking behind the box
    return box.clickedButton() != quit;
}
