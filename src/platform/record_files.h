#pragma once

#include "core/process_record.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The small files in which Reveillo keeps what a later run must clean up after this one: the
// players it started (PlayerRecords) and the notices it showed (NoticeRecords). They lie in one
// folder private to the user; with no folder nothing is kept.

// $XDG_RUNTIME_DIR/reveillo/, or empty when XDG_RUNTIME_DIR is unset or not an absolute
// path: that folder is emptied when the user logs out, as are the players and the desktop.
std::string defaultRecordsFolder();

// At most 4096 bytes of a file's text, a link not followed; nothing when it cannot be read.
std::optional<std::string> readRecordFile(const std::string& path);

// Writes `text` as the file `name` in `folder`, creating the folder (0700) when missing and the
// file (0600); quietly nothing when it cannot. A short write leaves a torn record, which reads
// as none.
void writeRecordFile(const std::string& folder, const std::string& name, const std::string& text);

// The names of the files in `folder` that begin with `prefix`.
std::vector<std::string> recordFileNames(const std::string& folder, const std::string& prefix);

// The start time of the process `pid` as /proc shows it now; nothing when there is none.
std::optional<std::uint64_t> startTimeOf(pid_t pid);

// Whether the process a record names still runs: its id with the same start time.
bool stillRuns(const ProcessRecord& record);
