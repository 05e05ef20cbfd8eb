/*
 * Wraps a descriptor for positioned access to one regular file. The constructor does not throw on
 * a failed open but keeps the cause, which failOpen later raises. Reads and writes loop until the
 * whole count is done, and their errors leave through fail with the file's name.
 */
#include "core/id3_file.h"

#include "core/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Id3File::Id3File(const std::string& fileName, Access access) : name_(fileName) {
    // O_NONBLOCK keeps a named pipe from blocking the open; such a file is refused below.
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    fd_.reset(::open(name_.c_str(), mode | O_CLOEXEC | O_NONBLOCK));
    if (!fd_.valid()) {
        // Saved at once, because later calls may overwrite errno before failOpen reports it.
        openCause_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(fd_.get(), &info) != 0) {
        openCause_ = errno;
    } else if (!S_ISREG(info.st_mode)) {
        // A directory gets its own system error; 0 makes failOpen report other kinds, such as a
        // pipe, as not a regular file.
        openCause_ = S_ISDIR(info.st_mode) ? EISDIR : 0;
    } else {
        sizeAtOpen_ = info.st_size;
        return;
    }
    // Closes what was opened but refused, so that opened() is false for it as well.
    fd_.reset();
}

void Id3File::failOpen() const {
    fail(PathAction::OpenMp3, openCause_ != 0 ? PathCause::System : PathCause::NotRegularFile,
         openCause_);
}

void Id3File::readAt(unsigned char* buffer, std::size_t count, std::int64_t position) const {
    // pread may deliver less than asked, so each pass moves on by what arrived.
    while (count > 0) {
        const ssize_t got = ::pread(fd_.get(), buffer, count, position);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail(PathAction::ReadMp3, PathCause::System, errno);
        }
        if (got == 0) {
            fail(PathAction::ReadMp3, PathCause::UnexpectedEnd);
        }
        buffer += got;
        count -= static_cast<std::size_t>(got);
        position += got;
    }
}

void Id3File::writeAt(const unsigned char* buffer, std::size_t count, std::int64_t position) const {
    while (count > 0) {
        const ssize_t put = ::pwrite(fd_.get(), buffer, count, position);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            // A write of 0 bytes sets no errno and would repeat forever, so it is reported as EIO.
            fail(PathAction::WriteMp3, PathCause::System, put < 0 ? errno : EIO);
        }
        buffer += put;
        count -= static_cast<std::size_t>(put);
        position += put;
    }
}

void Id3File::truncate(std::int64_t size) const {
    if (::ftruncate(fd_.get(), size) != 0) {
        fail(PathAction::TruncateMp3, PathCause::System, errno);
    }
}

void Id3File::restoreSize() const noexcept {
    // The result is dropped on purpose: throwing here would end the program, as the method is
    // noexcept.
    [[maybe_unused]] const int result = ::ftruncate(fd_.get(), sizeAtOpen_);
}

void Id3File::fail(PathAction action, PathCause cause, int error) const {
    throw FileError(PathFailure{action, name_, cause, error});
}
