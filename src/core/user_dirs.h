#pragma once

#include <optional>
#include <string>
#include <string_view>

// The user's well-known folders as xdg-user-dirs records them in
// $XDG_CONFIG_HOME/user-dirs.dirs: shell-style lines such as
//   XDG_MUSIC_DIR="$HOME/Music"
// A value is either "$HOME" followed by a path or an absolute path.

// The folder recorded for `key` (for example "XDG_MUSIC_DIR") in the file's
// text, with "$HOME" replaced by `home`; nothing when the key is missing or
// its value has neither form.
std::optional<std::string> userDirectory(std::string_view fileText, std::string_view key,
                                         std::string_view home);
