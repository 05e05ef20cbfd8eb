#pragma once

#include "core/path_error.h"

// A failed operation on an MP3 file (open, read, write, truncate); the message names the file
// and the cause.
class FileError : public PathError {
  public:
    using PathError::PathError;
};
