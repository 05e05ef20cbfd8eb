#pragma once

#include <optional>
#include <string>

// Directory of the running executable, with a trailing "/"; empty when it
// cannot be read.
std::string ProgramDirectory();

// The per-user cache directory ($XDG_CACHE_HOME/reveillo, else
// ~/.cache/reveillo) with a trailing "/". It is created private to the user
// (mode 0700) when missing.
std::string UserCacheDirectory();

// The short form of a path. Linux has no 8.3 names, so the short form of a
// path that exists is the path itself; an empty or missing path has none.
std::optional<std::string> ShortPathForm(const std::string& path);

// The absolute form of a path (relative to the current directory, "." and ".."
// folded, links not followed) with its last component as stored on disk. When
// no entry matches, only the directory part with its trailing "/".
std::string LongPathForm(const std::string& path);
