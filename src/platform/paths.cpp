/*
 * Works out where the program's files live from the environment, the password database,
 * /proc/self/exe and what is on disk. Several lookups try a preferred place, test it and fall back
 * to the next. Folders are made by makePrivateDirectories(), which reports no failure, so
 * createSettingsFolder() and instanceFolder() test the result themselves before they answer.
 */
#include "platform/paths.h"

#include "core/user_dirs.h"
#include "core/whole_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string dir) {
    // An empty dir becomes "/".
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

// The base of per-user caches: $XDG_CACHE_HOME when it is an absolute path
// (relative values are to be ignored), else ~/.cache.
std::string cacheHome() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    return withTrailingSlash(homeDirectory()) + ".cache";
}

// Creates every missing directory of `dir`, each private to the user.
void makePrivateDirectories(const fs::path& dir) {
    std::error_code error;
    if (fs::is_directory(dir, error)) {
        return;
    }
    // Parents come first because mkdir makes one level only. The recursion ends at a folder that
    // exists, at a relative path without a parent, or at "/", which is its own parent.
    if (dir.has_parent_path() && dir.parent_path() != dir) {
        makePrivateDirectories(dir.parent_path());
    }
    // The mode applies only to folders made here; one that was already there keeps its
    // permissions.
    mkdir(dir.c_str(), 0700);
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Unlike exists(), this does not follow links, so a link whose target is gone still counts as an
// entry.
bool entryExists(const fs::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string programDirectory() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    return withTrailingSlash(exe.parent_path().string());
}

std::string userCacheDirectory() {
    const fs::path dir = fs::path(cacheHome()) / "reveillo";
    makePrivateDirectories(dir);
    return withTrailingSlash(dir.string());
}

std::optional<std::string> shortPathForm(const std::string& path) {
    if (path.empty() || !exists(path)) {
        return std::nullopt;
    }
    return path;
}

std::string longPathForm(const std::string& path) {
    if (path.empty()) {
        return "";
    }
    std::error_code error;
    // The folding works on the text alone: "/music/a/../b.mp3" becomes "/music/b.mp3" without a
    // look at the disk.
    const fs::path full = fs::absolute(path, error).lexically_normal();
    if (error) {
        return "";
    }
    const std::string text = full.string();
    // Keeps everything up to and including the last "/": "/music/b.mp3" gives "/music/". A path
    // that already ends in "/" has no filename and comes back whole.
    std::string directory = text.substr(0, text.rfind('/') + 1);
    if (full.has_filename() && entryExists(full)) {
        return directory + full.filename().string();
    }
    return directory;
}

std::string executablePath() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? "" : exe.string();
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

std::string configHome(const std::string& xdgConfigHome, const std::string& home) {
    std::string base = xdgConfigHome.starts_with('/') ? xdgConfigHome : home + "/.config";
    // Callers append "/" and a name, so trailing slashes go: "/home/u/.config//" gives
    // "/home/u/.config". The size test leaves a lone "/" standing.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base;
}

std::string userConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    return configHome(xdg != nullptr ? xdg : "", homeDirectory());
}

std::string settingsFilePath(const std::string& programDir, const std::string& configHome) {
    std::string portable = withTrailingSlash(programDir) + "REVEILLO.INI";
    if (exists(portable)) {
        return portable;
    }
    return configHome + "/reveillo/REVEILLO.INI";
}

bool createSettingsFolder(const std::string& settingsFile) {
    const fs::path folder = fs::path(settingsFile).parent_path();
    makePrivateDirectories(folder);
    std::error_code error;
    // Asking the disk covers both a folder just made and one that was there before, which mkdir
    // would report as an error.
    return fs::is_directory(folder, error);
}

std::string musicDirectory(const std::string& configHome, const std::string& home) {
    std::string text;
    try {
        text = readWholeFile(configHome + "/user-dirs.dirs");
    } catch (const std::runtime_error&) {
        return home; // no record of the user's folders
    }
    const auto music = userDirectory(text, "XDG_MUSIC_DIR", home);
    std::error_code error;
    // The recorded folder may have been deleted since, or none may be recorded; both cases end at
    // the home folder.
    if (music && fs::is_directory(*music, error)) {
        return *music;
    }
    return home;
}

std::string releaseNotesPath(const std::string& programDir) {
    std::string beside = withTrailingSlash(programDir) + "README.RTF";
    // With the program in /usr/bin/, the ".." folds away and this gives
    // /usr/share/reveillo/README.RTF.
    const fs::path installed =
        (fs::path(beside).parent_path() / "../share/reveillo/README.RTF").lexically_normal();
    if (!exists(beside) && exists(installed.string())) {
        return installed.string();
    }
    return beside;
}

std::string localizedReleaseNotesPath(const std::string& releaseNotes,
                                      const std::string& language) {
    // A language is a code of letters: nothing in it can lead out of the folder.
    const bool letters =
        !language.empty() &&
        std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    // Codes such as "DE" or "pt_BR" fail the test as well and get the unlocalized notes.
    if (!letters)
        return releaseNotes;
    const fs::path english(releaseNotes);
    const fs::path localized = english.parent_path() / (english.stem().string() + "." + language +
                                                        english.extension().string());
    return exists(localized.string()) ? localized.string() : releaseNotes;
}

namespace {

// A folder of this user's that no one else may enter: not a link, owned by
// the user, no group or other permissions.
bool isPrivateFolder(const std::string& path) {
    // lstat looks at the entry itself, so a link is refused even when it points to a private
    // folder. Mode 0750 is refused too, since 0750 & 077 leaves 050.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

} // namespace

std::string instanceFolder(const std::string& xdgRuntimeDir) {
    std::error_code error;
    if (xdgRuntimeDir.starts_with('/') && fs::is_directory(xdgRuntimeDir, error)) {
        return xdgRuntimeDir;
    }
    std::string cache = userCacheDirectory();
    // With the slash left on, lstat would follow a link of that name and isPrivateFolder() would
    // judge its target instead.
    cache.pop_back(); // its trailing "/"
    if (isPrivateFolder(cache)) {
        return cache;
    }
    const std::string temp = "/tmp/reveillo-" + std::to_string(getuid());
    // The result is not needed: whether the folder is new, was there before or could not be made,
    // the check that follows decides if it is used.
    mkdir(temp.c_str(), 0700);
    return isPrivateFolder(temp) ? temp : "";
}
