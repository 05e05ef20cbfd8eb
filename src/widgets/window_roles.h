#pragma once

// Tells screen readers what the program's top-level windows are: the main window a
// frame like any application window (a plain widget would read as a "filler"), the
// ringing alarm's window an alert, which they announce with its name and description
// as it appears. Safe to call from every window's constructor; installs once.
void installWindowRoles();
