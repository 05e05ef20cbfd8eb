#include "core/whole_file.h"

#include "core/path_error.h"
#include "core/unique_fd.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0, or the error that stopped the writing.
int writeAll(int fd, std::string_view bytes) {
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
int readAll(int fd, std::string& out) {
    // Room for a file of known size at once: grown as it is read, a string of megabytes would be
    // copied into larger memory again and again.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        out.reserve(static_cast<std::size_t>(info.st_size));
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

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a symbolic link points, as written in the link.
std::string linkText(const std::string& link) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), text.data(), text.size());
        if (length < 0)
            failOnPath(PathAction::Follow, link, errno);
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

constexpr int kMostLinksFollowed = 40; // as the kernel allows in one path

// The file that `path` finally names once every symbolic link in its last component is
// followed; a path that names nothing (or a dangling link's target) is returned as it is.
// Links in the folders above need no following: rename() goes through them by itself.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        struct stat entry {};
        if (::lstat(path.c_str(), &entry) != 0) {
            if (errno == ENOENT)
                return path;
            failOnPath(PathAction::WriteTo, path, errno);
        }
        if (!S_ISLNK(entry.st_mode))
            return path;
        const std::string target = linkText(path);
        if (target.starts_with('/')) {
            path = target;
        } else {
            path = directoryOf(path);
            if (path != "/")
                path += '/';
            path += target;
        }
    }
    failOnPath(PathAction::WriteTo, path, ELOOP);
}

// Renaming over a read-only file needs only the folder's write permission, so the file
// itself is checked first: an existing file is replaced only if it could be opened for
// writing. Opening without O_TRUNC changes nothing in it.
void requireWritable(const std::string& path) {
    const UniqueFd file(::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file.valid() && errno != ENOENT)
        failOnPath(PathAction::WriteTo, path, errno);
}

// Eight letters or digits from the system's random source, for a temporary name that no
// other save running at the same time picks.
std::string randomSuffix() {
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uint64_t draw = (std::uint64_t{source()} << 32) | source();
    std::string suffix;
    for (int i = 0; i < 8; ++i) {
        suffix += kAlphabet[draw % kAlphabet.size()];
        draw /= kAlphabet.size();
    }
    return suffix;
}

struct Temporary {
    std::string name;
    UniqueFd fd; // none when none could be created
    int error;   // the error of the last attempt when there is no fd
};

constexpr int kTemporaryAttempts = 100;

// A new, empty sibling of `target`. O_EXCL guarantees that the file is this call's own, so
// nothing another save prepares is ever opened or removed; the 0666 mode leaves the umask
// in force for a file that did not exist before.
Temporary createTemporary(const std::string& target) {
    Temporary temp{{}, UniqueFd(), EEXIST};
    for (int attempt = 0; attempt < kTemporaryAttempts && temp.error == EEXIST; ++attempt) {
        temp.name = target + '.' + randomSuffix() + ".tmp";
        temp.fd.reset(::open(temp.name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                             0666));
        temp.error = temp.fd.valid() ? 0 : errno;
    }
    return temp;
}

// The new file takes the permission bits of the one it replaces; failing that, it keeps
// the ones it was created with, which loses nothing of the contents.
void keepPermissions(const std::string& path, int fd) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

// Makes the rename itself durable. The new contents are already in place when this runs,
// so a failure here is not reported as a failed write.
void syncDirectory(const std::string& path) {
    const std::string directory = directoryOf(path);
    const UniqueFd dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
}

// Writes, flushes and closes the temporary file; 0 or the first error.
int fillTemporary(UniqueFd& file, const std::string& target, std::string_view bytes) {
    keepPermissions(target, file.get());
    int error = writeAll(file.get(), bytes);
    if (error == 0 && ::fsync(file.get()) != 0)
        error = errno;
    const int closeError = file.close();
    return error != 0 ? error : closeError;
}

// The open descriptor, or the error of the failed open.
struct Opened {
    UniqueFd fd;
    int error;
};

Opened openForReading(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    const int error = fd.valid() ? 0 : errno;
    return {std::move(fd), error};
}

std::string readOpened(const std::string& path, const Opened& opened) {
    if (!opened.fd.valid())
        failOnPath(PathAction::Open, path, opened.error);
    std::string bytes;
    if (const int error = readAll(opened.fd.get(), bytes))
        failOnPath(PathAction::Read, path, error);
    return bytes;
}

} // namespace

std::string readWholeFile(const std::string& path) {
    return readOpened(path, openForReading(path));
}

std::optional<std::string> readWholeFileIfPresent(const std::string& path) {
    const Opened opened = openForReading(path);
    if (!opened.fd.valid() && opened.error == ENOENT)
        return std::nullopt;
    return readOpened(path, opened);
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.valid())
        failOnPath(PathAction::Create, path, errno);
    int error = writeAll(file.get(), bytes);
    const int closeError = file.close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        failOnPath(PathAction::WriteTo, path, error);
}

void replaceFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    requireWritable(target);
    Temporary temp = createTemporary(target);
    if (!temp.fd.valid())
        failOnPath(PathAction::Create, temp.name, temp.error);
    int error = fillTemporary(temp.fd, target, bytes);
    if (error == 0 && ::rename(temp.name.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.name.c_str());
        failOnPath(PathAction::WriteTo, target, error);
    }
    syncDirectory(target);
}
