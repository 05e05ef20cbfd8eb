/*
 * Reads, writes and lists small record files, and uses the same reader on /proc to learn when a
 * process started. A pid together with its start time identifies a process, which stillRuns relies
 * on to tell a recorded process from a later one with the same pid. Failures come back as empty
 * results or are dropped quietly.
 */
#include "platform/record_files.h"

#include "core/unique_fd.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A record or a /proc/<pid>/stat line is far shorter; more is not one of ours.
constexpr std::size_t kMostBytes = 4096;

} // namespace

std::string defaultRecordsFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/')
        return {};
    return std::string(runtime) + "/reveillo/";
}

std::optional<std::string> readRecordFile(const std::string& path) {
    const UniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid())
        return std::nullopt;
    std::string text(kMostBytes, '\0');
    std::size_t filled = 0;
    // One read may return fewer bytes than asked for, so reading goes on until the end of the file
    // or a full buffer. A longer file is cut at kMostBytes, not refused.
    while (filled < text.size()) {
        const ssize_t got = read(fd.get(), text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt; // ESRCH: the process ended while we read
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return text;
}

void writeRecordFile(const std::string& folder, const std::string& name, const std::string& text) {
    if (folder.empty())
        return;
    // Private to the user; an existing folder is kept as it is.
    mkdir(folder.c_str(), 0700);
    // The default folder already ends in "/", and the doubled slash counts as one.
    const std::string path = folder + "/" + name;
    const UniqueFd fd(
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        return;
    [[maybe_unused]] const ssize_t written = write(fd.get(), text.data(), text.size());
}

std::vector<std::string> recordFileNames(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return names;
    // All names are gathered before returning, so the caller may delete files while going through
    // them.
    while (const dirent* entry = readdir(dir)) {
        if (std::string_view(entry->d_name).starts_with(prefix))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    return names;
}

std::optional<std::uint64_t> startTimeOf(pid_t pid) {
    const std::optional<std::string> stat =
        readRecordFile("/proc/" + std::to_string(pid) + "/stat");
    return stat ? processStartTime(*stat) : std::nullopt;
}

// For an ended process startTimeOf gives an empty optional, which equals no start time, so the
// answer is false.
bool stillRuns(const ProcessRecord& record) {
    return startTimeOf(record.pid) == record.startTime;
}
