/*
 * Lists the MP3 files or the subdirectories of one folder, and answers two small questions about
 * paths. Both listings go through one template, which opens the folder, hands the entries to a
 * test chosen by the caller and sorts the names that pass. The tests use what the directory entry
 * already tells and ask the file system only when that leaves the kind open. Errors are not
 * reported: they end in a missing name, an empty list, false or "/".
 */
#include "platform/directory_listing.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasMp3Ending(std::string_view name) {
    const std::string_view ending = ".mp3";
    // A name must be longer than the ending, which also keeps end() - 4 below inside the name.
    if (name.size() <= ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - 4,
                      [](char e, char c) { return e == asciiLower(c); });
}

// The kind of a directory entry, links followed: a d_type that tells it spares the fstatat.
bool entryIs(int directoryFd, const dirent& entry, unsigned char type, mode_t mode) {
    if (entry.d_type == type)
        return true;
    // A link's own type says nothing of its target, and some file systems give no type; only these
    // two cases need the fstatat.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    // The name is resolved against the open directory, not the process's current one. A dangling
    // link fails here and is left out.
    return ::fstatat(directoryFd, entry.d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == mode;
}

// Case-insensitive for ASCII letters; names equal that way keep byte order.
bool nameBefore(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) {
        // Compared as unsigned, so bytes above 127 sort after ASCII even where char is signed.
        return static_cast<unsigned char>(asciiLower(x)) <
               static_cast<unsigned char>(asciiLower(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
        return false;
    // Reached only by names equal but for case: "A.mp3" comes before "a.mp3", as 'A' is 65 and 'a'
    // is 97.
    return a < b;
}

// The names of the entries `keep` accepts, sorted.
template <class Keep>
std::vector<std::string> namesIn(const std::string& directory, const Keep& keep) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir)
        return names;
    // This descriptor belongs to `dir`, which closes it; it must not be closed separately.
    const int fd = ::dirfd(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] != '.' && keep(fd, *entry))
            names.emplace_back(entry->d_name);
    }
    std::sort(names.begin(), names.end(), nameBefore);
    return names;
}

} // namespace

std::vector<std::string> mp3FileNamesIn(const std::string& directory) {
    return namesIn(directory, [](int fd, const dirent& entry) {
        // The name is tested first, so other files never cost an fstatat.
        return hasMp3Ending(entry.d_name) && entryIs(fd, entry, DT_REG, S_IFREG);
    });
}

std::vector<std::string> subdirectoryNamesIn(const std::string& directory) {
    return namesIn(directory,
                   [](int fd, const dirent& entry) { return entryIs(fd, entry, DT_DIR, S_IFDIR); });
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string currentDirectory() {
    // With a null buffer getcwd allocates the result itself, hence the free.
    const std::unique_ptr<char, void (*)(void*)> path(::getcwd(nullptr, 0), std::free);
    return path ? std::string(path.get()) : std::string("/");
}
