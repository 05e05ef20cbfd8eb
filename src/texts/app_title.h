#pragma once

#include <QString>

// The application title: the taskbar text and the caption of the error box.
inline QString appTitle() {
    return QStringLiteral("Reveillo v1.0");
}
