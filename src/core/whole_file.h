#pragma once

#include <string>
#include <string_view>

// Whole-file reads and writes through the system's file descriptors. Every error is a
// std::runtime_error whose message names the file and the cause; no descriptor stays open
// after a call, whether it succeeded or failed.

// The file's bytes, unchanged.
std::string ReadWholeFile(const std::string& path);

// Creates the file, or empties an existing one, and writes the bytes.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The sibling name under which ReplaceFileAtomically prepares the new contents of `path`.
std::string TemporaryNameFor(const std::string& path);

// Replaces the contents of `path` so that it holds either the old bytes or all the new ones,
// even across a crash or a full disk: the bytes go to TemporaryNameFor(path), are flushed to
// the disk and the file is renamed over `path`. An existing file's permission bits are kept.
// On failure the temporary file is removed and `path` is left as it was.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);
