#pragma once

#include <QString>

// The about window's own text, shown when "README.RTF" cannot be read:
// the release notes of this version and the credits, as HTML.
QString builtInAboutText();
