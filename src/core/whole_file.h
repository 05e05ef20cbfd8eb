#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file reads and writes through the system's file descriptors. Every error is a
// std::runtime_error whose message names the file and the cause; no descriptor stays open
// after a call, whether it succeeded or failed. File names and contents are raw bytes.

// The file's bytes, unchanged.
std::string readWholeFile(const std::string& path);

// The file's bytes, or nothing when no file of that name exists (ENOENT). Every other failure
// (a directory in its place, no permission to read, a failing read) is an error, so that a
// caller never mistakes a file it could not read for an empty one.
std::optional<std::string> readWholeFileIfPresent(const std::string& path);

// Creates the file, or empties an existing one, and writes the bytes.
void writeWholeFile(const std::string& path, std::string_view bytes);

// Replaces the contents of `path` so that it holds either the old bytes or all the new ones,
// even across a crash, a full disk or another replacement running at the same time:
// - a symbolic link is followed, so the link stays and its target gets the new contents;
// - an existing file that this process may not open for writing is refused, even where its
//   folder would allow renaming over it;
// - the bytes go to a new temporary file with a unique name beside the target, are flushed
//   to the disk and the temporary file is renamed over the target. The target's permission
//   bits are kept.
// On failure the temporary file is removed and the target is left as it was.
void replaceFileAtomically(const std::string& path, std::string_view bytes);
