/*
 * Checks a path's components one by one on the text alone, without asking the file system.
 */
#include "core/plain_path.h"

bool isPlainAbsolutePath(std::string_view path) {
    if (path.size() < 2 || path.front() != '/')
        return false;
    path.remove_prefix(1);
    for (;;) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // A doubled or trailing "/" shows up as an empty part: "/a/" leaves "" after its last
        // slash.
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}
