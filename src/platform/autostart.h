#pragma once

#include <string>

// Starting Reveillo with the desktop session, through the user's autostart
// entry <configHome>/autostart/io.github.reveillo.Reveillo.desktop. The entry
// itself is the state: nothing else remembers the choice, so what the program
// shows can never disagree with what the session will do.

std::string autostartFilePath(const std::string& configHome);

// Whether the session will start Reveillo: the entry exists, is readable and
// is not hidden or switched off.
bool autostartEnabled(const std::string& configHome);

// Writes the entry (starting the program at `execPath`, the absolute path of
// the running executable) or removes it. Throws std::runtime_error naming the
// file and the cause when that fails; removing an entry that is not there
// succeeds.
void setAutostart(const std::string& configHome, bool enabled, const std::string& execPath);
