#pragma once

#include "core/version.h"

#include <QString>

// The program's version as the windows show it: "1.0".
inline QString appVersion() {
    return QString::fromLatin1(kVersion.data(), static_cast<qsizetype>(kVersion.size()));
}

// The application title: the taskbar text and the caption of the error box,
// "Reveillo v1.0" for version 1.0.
inline QString appTitle() {
    return QStringLiteral("Reveillo v") + appVersion();
}
