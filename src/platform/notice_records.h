#pragma once

#include "core/notice_record.h"

#include <cstdint>
#include <string>
#include <vector>

// A small file for each alarm notice this run keeps on show ("notice-<pid>-<id>", see
// NoticeRecord), beside the player records, so that the next run of Reveillo can take down the
// notices a crashed or killed run left behind: their buttons would do nothing any more.
class NoticeRecords {
  public:
    // Records kept in `folder` (created when missing); an empty folder keeps none.
    explicit NoticeRecords(std::string folder);

    // Records that this process shows the notice `id` of the notification service `service`
    // (its unique name on the bus); quietly nothing when it cannot.
    void add(const std::string& service, std::uint32_t id) const;
    // Drops the record of this process's notice `id`, which is off the desktop.
    void remove(std::uint32_t id) const;
    // The notices of runs that no longer run, their records dropped, and the records that are
    // torn or foreign dropped too. The notices of runs that still run are left alone.
    std::vector<NoticeRecord> takeLeftovers() const;

  private:
    std::string folder_;
};
