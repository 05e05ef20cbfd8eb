#include "core/id3_file.h"

#include "core/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

} // namespace

Id3File::Id3File(const std::string& fileName, Access access) : Name(fileName) {
    // O_NONBLOCK keeps a named pipe from blocking the open; such a file is refused below.
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    Fd = ::open(Name.c_str(), mode | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0) {
        OpenCause = ErrnoText(errno);
        return;
    }
    struct stat info {};
    if (::fstat(Fd, &info) != 0) {
        OpenCause = ErrnoText(errno);
    } else if (!S_ISREG(info.st_mode)) {
        OpenCause = S_ISDIR(info.st_mode) ? ErrnoText(EISDIR) : "not a regular file";
    } else {
        SizeAtOpen = info.st_size;
        return;
    }
    ::close(Fd);
    Fd = -1;
}

Id3File::~Id3File() {
    if (Fd >= 0) {
        ::close(Fd);
    }
}

void Id3File::FailOpen() const {
    Fail("Cannot open", OpenCause);
}

void Id3File::ReadAt(unsigned char* buffer, std::size_t count, std::int64_t position) const {
    while (count > 0) {
        const ssize_t got = ::pread(Fd, buffer, count, position);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail("Cannot read", ErrnoText(errno));
        }
        if (got == 0) {
            Fail("Cannot read", "unexpected end of file");
        }
        buffer += got;
        count -= static_cast<std::size_t>(got);
        position += got;
    }
}

void Id3File::WriteAt(const unsigned char* buffer, std::size_t count, std::int64_t position) const {
    while (count > 0) {
        const ssize_t put = ::pwrite(Fd, buffer, count, position);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            Fail("Cannot write", ErrnoText(put < 0 ? errno : EIO));
        }
        buffer += put;
        count -= static_cast<std::size_t>(put);
        position += put;
    }
}

void Id3File::Truncate(std::int64_t size) const {
    if (::ftruncate(Fd, size) != 0) {
        Fail("Cannot truncate", ErrnoText(errno));
    }
}

void Id3File::Fail(const std::string& action, const std::string& cause) const {
    throw FileError(action + " \"" + Name + "\": " + cause);
}
