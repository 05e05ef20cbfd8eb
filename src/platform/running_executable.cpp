/*
 * Tells whether the user has another process running a given executable, by walking the numbered
 * folders of /proc. The wanted path is resolved once, then compared with the target of each
 * process's exe link, which the kernel gives as a full path. The walk stops at the first match.
 */
#include "platform/running_executable.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file replaced while the process runs shows as "<path> (deleted)": it still runs that path.
constexpr std::string_view kDeleted = " (deleted)";

std::optional<std::string> resolved(const std::string& path) {
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer) == nullptr)
        return std::nullopt;
    return std::string(buffer);
}

std::optional<std::string> executableOf(const std::string& procEntry) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink((procEntry + "/exe").c_str(), buffer, sizeof buffer);
    // readlink cuts a long target without saying so, hence a full buffer counts as a failure. It
    // also adds no terminating null, so the string is built from the length.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return std::nullopt;
    std::string target(buffer, static_cast<std::size_t>(length));
    // "/usr/bin/mpv (deleted)" becomes "/usr/bin/mpv".
    if (target.ends_with(kDeleted))
        target.resize(target.size() - kDeleted.size());
    return target;
}

bool isPidName(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c)))
            return false;
    return name[0] != '\0';
}

// The process's owner is the owner of its /proc folder.
bool ownedByUser(const std::string& procEntry) {
    struct stat info {};
    return stat(procEntry.c_str(), &info) == 0 && info.st_uid == getuid();
}

} // namespace

bool userRunsExecutable(const std::string& path) {
    const std::optional<std::string> wanted = resolved(path);
    if (!wanted)
        return false;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return false;
    const std::string self = std::to_string(getpid());
    bool found = false;
    while (const dirent* entry = readdir(proc)) {
        // Names such as "meminfo" or ".." are no processes, and the calling program must not find
        // itself.
        if (!isPidName(entry->d_name) || entry->d_name == self)
            continue;
        const std::string procEntry = std::string("/proc/") + entry->d_name;
        // An unreadable link gives an empty optional, which cannot match because `wanted` holds a
        // value here.
        if (ownedByUser(procEntry) && executableOf(procEntry) == wanted) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}
