#pragma once

#include <stdexcept>

// A failed operation on an MP3 file (open, read, write, truncate); the message names the file
// and the cause.
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
