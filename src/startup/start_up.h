#pragma once

#include <QString>
#include <optional>

class SingleInstance;

// The steps of a start that come before the windows. Each returns the exit
// status when this start ends there, nothing when it goes on.

// Before the application object exists: the command line (--help, --version,
// --quit, unknown options) and the choice of display.
std::optional<int> prepareStart(int argc, char* argv[]);

// After it: becomes the one instance for this user and display, or asks the
// running one to come to the front and ends with status 0.
std::optional<int> settleInstance(SingleInstance& instance);

// The single instance for this process's display, in the user's instance folder.
QString instanceNameForDisplay();
QString instanceFolderForUser();
