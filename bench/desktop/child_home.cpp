/*
 * Builds a throwaway folder tree for one child program and deletes it again on destruction. The
 * constructor lays out the folders, the settings and the music, and environment() then points a
 * child at them, so the object has to outlive the child it serves. placeWithSettingsBeside() works
 * once per object, because creating its folder a second time throws.
 */
#include "child_home.h"

#include "music_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

// What a player-less first start would otherwise stop at: the settings naming a player.
constexpr std::string_view kSettings = "[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n";
constexpr int kMusicFiles = 20;

// The variables this harness sets itself for every child.
constexpr std::string_view kReplaced[] = {
    "HOME",           "XDG_CONFIG_HOME", "XDG_CACHE_HOME",           "XDG_DATA_HOME",
    "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "QT_QPA_PLATFORM"};

// Compares the whole name before the "=", so HOME=/x matches but HOMEPAGE=/x does not.
bool isReplaced(std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    for (std::string_view replaced : kReplaced)
        if (name == replaced)
            return true;
    return false;
}

void makePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0)
        throw std::runtime_error("cannot create " + path);
}

// A hard link where the file system allows it, so that the program's pages stay the ones
// already in the page cache; a copy otherwise.
void linkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    // With an error code a refused link does not throw and leads to the copy; a failing copy does
    // throw.
    std::error_code error;
    std::filesystem::create_hard_link(from, to, error);
    if (error)
        std::filesystem::copy_file(from, to);
}

std::string temporaryBase() {
    // A relative TMPDIR is passed over for /tmp: the child changes its current directory, and
    // relative paths handed to it would then lead elsewhere.
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

} // namespace

ChildHome::ChildHome() {
    std::string pattern = temporaryBase() + "/reveillo-bench-XXXXXX";
    // mkdtemp fills in the X's in place, so root_ can only be taken from the pattern afterwards.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a folder under " + temporaryBase());
    root_ = pattern;
    // mkdir makes one level at a time: /config has to come before /config/reveillo.
    for (const char* folder :
         {"/home", "/config", "/cache", "/data", "/state", "/runtime", "/config/reveillo"})
        makePrivateFolder(root_ + folder);
    std::ofstream(root_ + "/config/reveillo/REVEILLO.INI", std::ios::binary) << kSettings;
    writeMusicFolder(musicFolder(), kMusicFiles);
}

std::string ChildHome::placeWithSettingsBeside(const std::string& program) const {
    namespace fs = std::filesystem;
    const fs::path folder = root_ + "/program";
    makePrivateFolder(folder);
    // Subfolders are not entered. A REVEILLO.INI already there is left out because, once
    // hard-linked, it would share its contents with the original, and the write below would
    // overwrite both.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(program).parent_path()))
        if (entry.is_regular_file() && entry.path().filename() != "REVEILLO.INI")
            linkOrCopy(entry.path(), folder / entry.path().filename());
    std::ofstream(folder / "REVEILLO.INI", std::ios::binary)
        << kSettings << "[LastTimeInfos]\r\nLastPlaylistDir=" << musicFolder() << "\r\n";
    return folder / fs::path(program).filename();
}

ChildHome::~ChildHome() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::vector<std::string> ChildHome::environment() const {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!isReplaced(*entry))
            variables.emplace_back(*entry);
    // The inherited entries were filtered out first, as a lookup might otherwise find the old
    // value ahead of these.
    variables.push_back("HOME=" + home());
    variables.push_back("XDG_CONFIG_HOME=" + root_ + "/config");
    variables.push_back("XDG_CACHE_HOME=" + root_ + "/cache");
    variables.push_back("XDG_DATA_HOME=" + root_ + "/data");
    variables.push_back("XDG_STATE_HOME=" + root_ + "/state");
    variables.push_back("XDG_RUNTIME_DIR=" + root_ + "/runtime");
    variables.push_back("QT_QPA_PLATFORM=xcb");
    return variables;
}
