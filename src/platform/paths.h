#pragma once

#include <optional>
#include <string>

// Directory of the running executable, with a trailing "/"; empty when it
// cannot be read.
std::string programDirectory();

// The per-user cache directory ($XDG_CACHE_HOME/reveillo, else
// ~/.cache/reveillo) with a trailing "/". It is created private to the user
// (mode 0700) when missing.
std::string userCacheDirectory();

// The short form of a path. Linux has no 8.3 names, so the short form of a
// path that exists is the path itself; an empty or missing path has none.
std::optional<std::string> shortPathForm(const std::string& path);

// The absolute form of a path (relative to the current directory, "." and ".."
// folded, links not followed) with its last component as stored on disk. When
// no entry matches, only the directory part with its trailing "/".
std::string longPathForm(const std::string& path);

// The running executable's absolute path, as the system names it (links
// resolved); empty when it cannot be read. The autostart entry starts it.
std::string executablePath();

// Where the user's files live. Functions that take the folders as parameters
// read no environment, so tests can point them anywhere; the ones without
// parameters read this process's environment.

// The user's home folder: $HOME, else the password database's entry.
std::string homeDirectory();

// The base of per-user settings: `xdgConfigHome` when it is an absolute path
// (an empty or relative value is to be ignored), else <home>/.config.
std::string configHome(const std::string& xdgConfigHome, const std::string& home);
std::string userConfigHome();

// The settings file "REVEILLO.INI": beside the executable when a file of that
// name is already there (a portable copy), else <configHome>/reveillo/.
// `programDir` ends with "/".
std::string settingsFilePath(const std::string& programDir, const std::string& configHome);

// Creates the folder that holds `settingsFile`, private to the user (0700),
// with any missing parents; call it before writing the file. Returns whether
// the folder exists afterwards: when it does not, the write that follows
// fails and reports the file.
bool createSettingsFolder(const std::string& settingsFile);

// The folder the file browser shows on a first start: the user's Music folder
// as recorded by xdg-user-dirs in <configHome>/user-dirs.dirs when that is a
// directory, else the home folder.
std::string musicDirectory(const std::string& configHome, const std::string& home);

// The release notes "README.RTF": beside the executable when there (a build
// or portable copy), else where an installation puts them,
// <prefix>/share/reveillo/ next to <prefix>/bin/. When neither exists, the
// name beside the executable, so an error names that place.
std::string releaseNotesPath(const std::string& programDir);

// The release notes in a language ("de", "fr"): "README.de.RTF" beside
// `releaseNotes` when that file exists, else `releaseNotes` itself, the
// English notes, for English and for a language without notes of its own.
std::string localizedReleaseNotesPath(const std::string& releaseNotes, const std::string& language);

// The per-user folder for the single-instance lock and socket:
// $XDG_RUNTIME_DIR when it is an absolute path to a folder, else the user's
// cache folder, else /tmp/reveillo-<uid> (made private to the user, and used
// only when it is a real folder of this user's). Empty when none can be had.
std::string instanceFolder(const std::string& xdgRuntimeDir);
