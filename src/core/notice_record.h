#pragma once

#include "core/process_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A desktop notice that a run of Reveillo keeps on show, recorded so that the next run can take
// it down when this one ended without doing so (a crash, a kill): the run that showed it, the
// notification service's unique name on the bus and the id the service gave the notice. A
// unique name (":1.42") is never given twice on one bus, so a later service never gets a
// CloseNotification meant for another.
struct NoticeRecord {
    ProcessRecord owner;
    std::string service;
    std::uint32_t id = 0;

    friend bool operator==(const NoticeRecord&, const NoticeRecord&) = default;
};

// The record as it is kept in a file: "<pid> <start time> <service> <id>\n".
std::string noticeRecordText(const NoticeRecord& record);

// A record read back from its file's text; nothing for any other text (a torn or foreign file),
// for a service name that is not a unique name and for id 0, which no notice has.
std::optional<NoticeRecord> parseNoticeRecord(std::string_view text);
