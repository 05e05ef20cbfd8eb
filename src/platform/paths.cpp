#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string WithTrailingSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// The base of per-user caches: $XDG_CACHE_HOME when it is an absolute path
// (relative values are to be ignored), else ~/.cache.
std::string CacheHome() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return xdg;
    }
    return WithTrailingSlash(HomeDirectory()) + ".cache";
}

// Creates every missing directory of `dir`, each private to the user.
void MakePrivateDirectories(const fs::path& dir) {
    std::error_code error;
    if (fs::is_directory(dir, error)) {
        return;
    }
    if (dir.has_parent_path() && dir.parent_path() != dir) {
        MakePrivateDirectories(dir.parent_path());
    }
    mkdir(dir.c_str(), 0700);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

bool EntryExists(const fs::path& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string ProgramDirectory() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    return WithTrailingSlash(exe.parent_path().string());
}

std::string UserCacheDirectory() {
    const fs::path dir = fs::path(CacheHome()) / "reveillo";
    MakePrivateDirectories(dir);
    return WithTrailingSlash(dir.string());
}

std::optional<std::string> ShortPathForm(const std::string& path) {
    if (path.empty() || !Exists(path)) {
        return std::nullopt;
    }
    return path;
}

std::string LongPathForm(const std::string& path) {
    if (path.empty()) {
        return "";
    }
    std::error_code error;
    const fs::path full = fs::absolute(path, error).lexically_normal();
    if (error) {
        return "";
    }
    const std::string text = full.string();
    const std::string directory = text.substr(0, text.rfind('/') + 1);
    if (full.has_filename() && EntryExists(full)) {
        return directory + full.filename().string();
    }
    return directory;
}
