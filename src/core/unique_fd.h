#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

// Owns one open file descriptor and closes it when it goes, on every way out
// of a function. Move-only: a descriptor has one owner at a time. -1 is none.
class UniqueFd {
  public:
    UniqueFd() noexcept = default;
    explicit UniqueFd(int fd) noexcept : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }

    // Gives the descriptor up without closing it: the caller owns it now.
    [[nodiscard]] int release() noexcept { return std::exchange(fd_, -1); }

    // Closes the descriptor held, if any, and holds `fd` instead.
    void reset(int fd = -1) noexcept {
        const int old = std::exchange(fd_, fd);
        if (old >= 0)
            ::close(old);
    }

    // Closes now; 0 or the error of close(), which may report a failed delayed
    // write. Holding none, there is nothing to close and nothing to report.
    int close() noexcept {
        if (fd_ < 0)
            return 0;
        return ::close(release()) == 0 ? 0 : errno;
    }

  private:
    int fd_ = -1;
};
