/*
 * Keeps one file per shown notice, named by process id and notice id. add() writes it and remove()
 * unlinks it by the same name, while takeLeftovers() walks the folder, skips the files of running
 * owners and deletes the others, returning those that hold a proper record.
 */
#include "platform/notice_records.h"

#include "platform/record_files.h"

#include <optional>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = "notice-";

std::string nameOf(const ProcessRecord& owner, std::uint32_t id) {
    return kPrefix + std::to_string(owner.pid) + '-' + std::to_string(id);
}

} // namespace

NoticeRecords::NoticeRecords(std::string folder) : folder_(std::move(folder)) {}

void NoticeRecords::add(const std::string& service, std::uint32_t id) const {
    if (folder_.empty())
        return;
    const std::optional<std::uint64_t> start = startTimeOf(getpid());
    if (!start)
        return;
    const NoticeRecord record{{getpid(), *start}, service, id};
    writeRecordFile(folder_, nameOf(record.owner, id), noticeRecordText(record));
}

void NoticeRecords::remove(std::uint32_t id) const {
    // The 0 stands in for the start time, which nameOf() does not use.
    if (!folder_.empty())
        unlink((folder_ + "/" + nameOf({getpid(), 0}, id)).c_str());
}

std::vector<NoticeRecord> NoticeRecords::takeLeftovers() const {
    std::vector<NoticeRecord> leftovers;
    if (folder_.empty())
        return leftovers;
    for (const std::string& name : recordFileNames(folder_, kPrefix)) {
        const std::string path = folder_ + "/" + name;
        const std::optional<std::string> text = readRecordFile(path);
        const std::optional<NoticeRecord> record = text ? parseNoticeRecord(*text) : std::nullopt;
        // The content must lead back to the file's name: pid 12 and id 5 count only in
        // "notice-12-5".
        const bool named = record && name == nameOf(record->owner, record->id);
        if (named && stillRuns(record->owner))
            continue;
        if (named)
            leftovers.push_back(*record);
        unlink(path.c_str());
    }
    return leftovers;
}
