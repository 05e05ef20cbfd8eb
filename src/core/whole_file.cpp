#include "core/whole_file.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw std::runtime_error(what + " " + path + ": " + std::generic_category().message(error));
}

// Owns one open descriptor and closes it on every way out of a function.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }

    // Closes now; 0 or the error of close(), which may report a failed delayed write.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

// 0, or the error that stopped the writing.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// 0, or the error that stopped the reading.
int ReadAll(int fd, std::string& out) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new file takes the permission bits of the one it replaces; failing that, it keeps
// the ones it was created with, which loses nothing of the contents.
void KeepPermissions(const std::string& path, int fd) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable. The new contents are already in place when this runs,
// so a failure here is not reported as a failed write.
void SyncDirectory(const std::string& path) {
    const std::string directory = DirectoryOf(path);
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

struct TemporaryOutcome {
    bool created; // the temporary file exists and must go when anything failed
    int error;    // 0 or the first error
};

// Creates, writes, flushes and closes the temporary file.
TemporaryOutcome FillTemporary(const std::string& path, const std::string& temp,
                               std::string_view bytes) {
    // A leftover from an earlier crash is removed first, so that O_EXCL only fails on
    // something that is really in the way (a directory, a file we may not replace).
    ::unlink(temp.c_str());
    Descriptor file(
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (file.Get() < 0)
        return {false, errno};
    KeepPermissions(path, file.Get());
    int error = WriteAll(file.Get(), bytes);
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    const int closeError = file.Close();
    return {true, error != 0 ? error : closeError};
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        Fail("Unable to open", path, errno);
    std::string bytes;
    if (const int error = ReadAll(file.Get(), bytes))
        Fail("Unable to read", path, error);
    return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0)
        Fail("Unable to create", path, errno);
    int error = WriteAll(file.Get(), bytes);
    const int closeError = file.Close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        Fail("Unable to write to", path, error);
}

std::string TemporaryNameFor(const std::string& path) {
    return path + ".tmp";
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = TemporaryNameFor(path);
    const auto [created, fillError] = FillTemporary(path, temp, bytes);
    if (!created)
        Fail("Unable to create", temp, fillError);
    int error = fillError;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail("Unable to write to", path, error);
    }
    SyncDirectory(path);
}
