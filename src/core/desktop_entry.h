#pragma once

#include <string>
#include <string_view>

// Desktop entry files (the freedesktop.org Desktop Entry format): the text of
// the entry that starts Reveillo with the desktop session, and the reading of
// such an entry back.

// The application id: it names the desktop entry, the icon and the metainfo.
inline constexpr std::string_view kAppId = "io.github.reveillo.Reveillo";

// One program argument as it must stand in an Exec value: "%" doubled, and the
// argument put in double quotes (with `"`, "`", "$" and "\" escaped) when it
// holds a character the format reserves, such as a blank. The result still
// needs escapeStringValue before it goes into the file.
std::string quoteExecArgument(std::string_view argument);

// A value of the format's string type: "\" written as "\\", and newline, tab
// and carriage return as "\n", "\t" and "\r".
std::string escapeStringValue(std::string_view value);

// The complete autostart entry that starts the program at `execPath`.
std::string autostartEntryText(std::string_view execPath);

// Whether an entry's text asks the session to start it: it has a
// "[Desktop Entry]" group, and that group neither says "Hidden=true" (the
// entry is deleted) nor "X-GNOME-Autostart-enabled=false" (switched off).
bool autostartEntryActive(std::string_view text);
