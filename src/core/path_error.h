#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// A failed operation on a named file or folder, kept as parts so that the
// window layer can say it in the user's language; what() is the English line.

// What was being done. The first group reads "Unable to <do> <path>: <cause>",
// the MP3 group "Cannot <do> \"<path>\": <cause>".
enum class PathAction {
    Follow,
    Open,
    Read,
    Create,
    WriteTo,
    Remove,
    OpenMp3,
    ReadMp3,
    WriteMp3,
    TruncateMp3,
    ReadMp3Tag,
    ReadMp3FrameHeader,
};

// Why it failed: the system's error number, or a reason the system has no number for.
enum class PathCause {
    System,                 // `error` holds the errno value
    NotRegularFile,         // "not a regular file"
    UnexpectedEnd,          // "unexpected end of file"
    ShorterThanTag,         // "the file is shorter than 128 bytes"
    ShorterThanFrameHeader, // "the file is shorter than 3 bytes"
    Unstated,               // no cause is given: "Unable to write to <path>"
};

struct PathFailure {
    PathAction action = PathAction::Open;
    std::string path;
    PathCause cause = PathCause::System;
    int error = 0;
};

// The English line, e.g. "Unable to open /x/a.m3u: No such file or directory".
std::string englishText(const PathFailure& failure);

class PathError : public std::runtime_error {
  public:
    explicit PathError(PathFailure failure)
        : std::runtime_error(englishText(failure)), failure_(std::move(failure)) {}
    const PathFailure& failure() const { return failure_; }

  private:
    PathFailure failure_;
};

// Throws the PathError of a system call that failed on `path` with `error` (an errno value).
[[noreturn]] void failOnPath(PathAction action, const std::string& path, int error);
