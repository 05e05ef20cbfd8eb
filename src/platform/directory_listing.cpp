#include "platform/directory_listing.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasMp3Ending(const std::string& name) {
    const std::string ending = ".mp3";
    if (name.size() <= ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - 4,
                      [](char e, char c) { return e == asciiLower(c); });
}

bool isOrdinaryFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Case-insensitive for ASCII letters; names equal that way keep byte order.
bool nameBefore(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) {
        return static_cast<unsigned char>(asciiLower(x)) <
               static_cast<unsigned char>(asciiLower(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
        return false;
    return a < b;
}

} // namespace

std::vector<std::string> mp3FileNamesIn(const std::string& directory) {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
    if (!dir)
        return names;
    const std::string prefix = directory.ends_with('/') ? directory : directory + '/';
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name.starts_with('.') || !hasMp3Ending(name) || !isOrdinaryFile(prefix + name))
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), nameBefore);
    return names;
}
