#include "platform/autostart.h"

#include "core/desktop_entry.h"
#include "core/path_error.h"
#include "core/whole_file.h"

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The autostart folder and, when missing, the settings base above it; a
// folder made here is private to the user.
void createFolder(const std::string& folder) {
    const std::string parent = folder.substr(0, folder.rfind('/'));
    for (const std::string& dir : {parent, folder}) {
        if (!dir.empty() && ::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
            failOnPath(PathAction::Create, dir, errno);
        }
    }
}

} // namespace

std::string autostartFilePath(const std::string& configHome) {
    return configHome + "/autostart/" + std::string(kAppId) + ".desktop";
}

bool autostartEnabled(const std::string& configHome) {
    try {
        return autostartEntryActive(readWholeFile(autostartFilePath(configHome)));
    } catch (const std::runtime_error&) {
        return false; // no entry, or one the session cannot read either
    }
}

void setAutostart(const std::string& configHome, bool enabled, const std::string& execPath) {
    const std::string path = autostartFilePath(configHome);
    if (!enabled) {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            failOnPath(PathAction::Remove, path, errno);
        }
        return;
    }
    createFolder(configHome + "/autostart");
    replaceFileAtomically(path, autostartEntryText(execPath));
}
