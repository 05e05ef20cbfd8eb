#pragma once

#include <string_view>

// True for an absolute path that is already in its normal form: it starts with "/", names at
// least one entry, and has no empty, "." or ".." component and no trailing "/". Such a path
// names an existing entry exactly as the file system stores it, once the entry was opened.
bool isPlainAbsolutePath(std::string_view path);
