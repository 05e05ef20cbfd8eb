#include "app/app_identity.h"

#include <QApplication>
#include <QIcon>

// The icon lives in this static library's resources, registered before it is read; a second
// registration (the window set makes one) is ignored.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

void identifyApplication() {
    initResources();
    QApplication::setApplicationName(QStringLiteral("Reveillo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/reveillo.png")));
}
