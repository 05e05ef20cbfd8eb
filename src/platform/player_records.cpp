#include "platform/player_records.h"

#include "core/process_record.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = "player-";
// A record or a /proc/<pid>/stat line is far shorter; more is not one of ours.
constexpr std::size_t kMostBytes = 4096;

// At most kMostBytes of a file's text; nothing when it cannot be read.
std::optional<std::string> readSmallFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text(kMostBytes, '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const ssize_t got = read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            close(fd);
            return std::nullopt; // ESRCH: the process ended while we read
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    close(fd);
    text.resize(filled);
    return text;
}

// The start time of the process `pid` as /proc shows it now; nothing when there is none.
std::optional<std::uint64_t> startTimeOf(pid_t pid) {
    const std::optional<std::string> stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
    return stat ? processStartTime(*stat) : std::nullopt;
}

// The file names in `folder` that could be records.
std::vector<std::string> recordNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    while (const dirent* entry = readdir(dir)) {
        if (std::string_view(entry->d_name).starts_with(kPrefix))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

} // namespace

PlayerRecords::PlayerRecords(std::string folder) : folder_(std::move(folder)) {}

std::string PlayerRecords::defaultFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/')
        return {};
    return std::string(runtime) + "/reveillo/";
}

std::string PlayerRecords::pathOf(pid_t pid) const {
    return folder_ + "/" + kPrefix + std::to_string(pid);
}

void PlayerRecords::add(pid_t pid) const {
    if (folder_.empty())
        return;
    const std::optional<std::uint64_t> start = startTimeOf(pid);
    if (!start)
        return;
    // Private to the user; an existing folder is kept as it is.
    mkdir(folder_.c_str(), 0700);
    const int fd =
        open(pathOf(pid).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string text = processRecordText({pid, *start});
    // A short write leaves a torn record, which reads as none and is dropped by the next Stop.
    [[maybe_unused]] const ssize_t written = write(fd, text.data(), text.size());
    close(fd);
}

void PlayerRecords::remove(pid_t pid) const {
    if (!folder_.empty())
        unlink(pathOf(pid).c_str());
}

void PlayerRecords::stopRecorded(const std::vector<pid_t>& skip) const {
    if (folder_.empty())
        return;
    for (const std::string& name : recordNames(folder_)) {
        const std::string path = folder_ + "/" + name;
        const std::optional<std::string> text = readSmallFile(path);
        const std::optional<ProcessRecord> record = text ? parseProcessRecord(*text) : std::nullopt;
        if (record && std::find(skip.begin(), skip.end(), record->pid) != skip.end())
            continue;
        if (!record || name != kPrefix + std::to_string(record->pid) ||
            startTimeOf(record->pid) != record->startTime) {
            unlink(path.c_str()); // gone, torn or not ours: no process to end
            continue;
        }
        // The player leads its own session, so its process group id is its pid.
        kill(-record->pid, SIGTERM);
    }
}
