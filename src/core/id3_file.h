#pragma once

#include "core/path_error.h"
#include "core/unique_fd.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One open MP3 file for the tag routines: a descriptor that is closed on every path, with
// positioned reads and writes that raise FileError (message: the file and the cause).
class Id3File {
  public:
    enum class Access { Read, ReadWrite };

    // Opens an existing regular file by name; never creates one. Check opened() afterwards:
    // failing to open is a result for some callers, not an error.
    Id3File(const std::string& fileName, Access access);

    bool opened() const { return fd_.valid(); }
    [[noreturn]] void failOpen() const; // raises the error of the failed open

    // The size in bytes when the file was opened; each routine works from that one figure.
    std::int64_t size() const { return sizeAtOpen_; }
    // Reads exactly `count` bytes at `position`; running into the end of the file is an error.
    void readAt(unsigned char* buffer, std::size_t count, std::int64_t position) const;
    void writeAt(const unsigned char* buffer, std::size_t count, std::int64_t position) const;
    void truncate(std::int64_t size) const;
    // Cuts the file back to size(), undoing a write past its end. Quiet: it runs while
    // another error, the one worth reporting, is on its way.
    void restoreSize() const noexcept;

    // Raises FileError "<action> \"<file>\": <cause>".
    [[noreturn]] void fail(PathAction action, PathCause cause, int error = 0) const;

  private:
    std::string name_;
    UniqueFd fd_;
    std::int64_t sizeAtOpen_ = 0;
    int openCause_ = 0; // errno of the failed open; 0: not a regular file
};
