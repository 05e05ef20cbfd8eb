#pragma once

#include <string>

// Whether some process of this user, other than this program itself, runs the executable file
// at `path`: /proc/<pid>/exe names that file once links in `path` are resolved. Processes of
// other users do not count, nor do zombies, whose executable is gone. False when `path` names
// no file.
bool userRunsExecutable(const std::string& path);
