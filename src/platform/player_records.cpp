/*
 * Keeps one file per started process on disk, so that a later caller can find and signal those
 * that still run. add stores a pid with its start time; stopRecorded reads the files back, deletes
 * stale ones and signals the rest. The object holds just the folder name, so instances on the same
 * folder share their records.
 */
#include "platform/player_records.h"

#include "core/process_record.h"
#include "platform/record_files.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = "player-";

} // namespace

PlayerRecords::PlayerRecords(std::string folder) : folder_(std::move(folder)) {}

std::string PlayerRecords::defaultFolder() {
    return defaultRecordsFolder();
}

std::string PlayerRecords::pathOf(pid_t pid) const {
    return folder_ + "/" + kPrefix + std::to_string(pid);
}

void PlayerRecords::add(pid_t pid) const {
    if (folder_.empty())
        return;
    // Without a start time, a later check could not tell this process from another given the same
    // pid.
    const std::optional<std::uint64_t> start = startTimeOf(pid);
    if (!start)
        return;
    writeRecordFile(folder_, kPrefix + std::to_string(pid), processRecordText({pid, *start}));
}

void PlayerRecords::remove(pid_t pid) const {
    if (!folder_.empty())
        unlink(pathOf(pid).c_str());
}

void PlayerRecords::stopRecorded(const std::vector<pid_t>& skip) const {
    if (folder_.empty())
        return;
    for (const std::string& name : recordFileNames(folder_, kPrefix)) {
        const std::string path = folder_ + "/" + name;
        const std::optional<std::string> text = readRecordFile(path);
        const std::optional<ProcessRecord> record = text ? parseProcessRecord(*text) : std::nullopt;
        // Tested before the checks below, so a skipped pid keeps its file until remove.
        if (record && std::find(skip.begin(), skip.end(), record->pid) != skip.end())
            continue;
        if (!record || name != kPrefix + std::to_string(record->pid) || !stillRuns(*record)) {
            unlink(path.c_str()); // gone, torn or not ours: no process to end
            continue;
        }
        // The player leads its own session, so its process group id is its pid.
        kill(-record->pid, SIGTERM);
    }
}
