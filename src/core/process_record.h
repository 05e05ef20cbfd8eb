#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A process named so that it cannot be mistaken for a later one that reuses its id: its id
// and its start time, in clock ticks since boot (field 22 of /proc/<pid>/stat). The kernel
// reuses ids, never an id together with its start time.
struct ProcessRecord {
    std::int32_t pid = 0;
    std::uint64_t startTime = 0;

    friend bool operator==(const ProcessRecord&, const ProcessRecord&) = default;
};

// The start time from the text of /proc/<pid>/stat; nothing when the text is not such a line.
// The command name (field 2) stands in parentheses and may itself hold blanks and parentheses,
// so the fields are counted from the last ')'.
std::optional<std::uint64_t> processStartTime(std::string_view stat);

// The record as it is kept in a file: "<pid> <start time>\n".
std::string processRecordText(const ProcessRecord& record);

// A record read back from its file's text; nothing for any other text (a torn or foreign
// file) and for ids 0 and 1, which no player has and which mean more than one process to
// kill(-pid) (-1 signals every process the user may signal).
std::optional<ProcessRecord> parseProcessRecord(std::string_view text);
