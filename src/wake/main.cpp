// reveillo-wake: holds the kernel wake timers that bring the computer out of
// suspend before Reveillo's alarms. Arming such a timer needs CAP_WAKE_ALARM;
// this small program is the only part of Reveillo given it (file capability
// set at installation), so the Qt program runs without it.
//
// It reads requests from standard input, one per line (wake_request.h), and
// answers each with one line on standard output:
//   "ok <n>"            n timers are armed now
//   "error <reason>"    refused or failed; see below
// A refused line ("bad-line", "too-many", "out-of-range", "too-long") leaves
// the timers as they were. A failure of the kernel leaves none armed:
// "no-permission" (the capability is missing), "no-alarm-clock" (the kernel
// or machine offers no alarm timers) or "failed <errno text>".
// It runs nothing and writes nowhere else. When standard input closes it
// ends, and the kernel disarms its timers with it.

#include "core/unique_fd.h"
#include "wake/wake_request.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// The armed timers, one timer file descriptor each.
class WakeTimerSet {
  public:
    // Arms a timer for each moment in place of the current ones; the answer line.
    // An empty set still tries a timer, so that the answer tells whether
    // timers could be armed before there is anything to arm.
    std::string replace(const std::vector<std::int64_t>& moments) {
        fds_.clear();
        if (moments.empty() && !UniqueFd(timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC)).valid())
            return "error " + reasonFor(errno);
        for (const std::int64_t moment : moments) {
            const int error = add(moment);
            if (error != 0) {
                fds_.clear();
                return "error " + reasonFor(error);
            }
        }
        return "ok " + std::to_string(fds_.size());
    }

    std::string clear() {
        fds_.clear();
        return "ok 0";
    }

  private:
    // Returns 0 or the errno of the failed call.
    int add(std::int64_t moment) {
        UniqueFd fd(timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK));
        if (!fd.valid())
            return errno;
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(moment);
        if (timerfd_settime(fd.get(), TFD_TIMER_ABSTIME, &when, nullptr) != 0)
            return errno;
        fds_.push_back(std::move(fd));
        return 0;
    }

    static std::string reasonFor(int error) {
        // ENOTSUPP (524) is what some kernels return without a wake-capable clock.
        constexpr int kKernelNotSupported = 524;
        if (error == EPERM || error == EACCES)
            return "no-permission";
        if (error == EINVAL || error == ENODEV || error == EOPNOTSUPP ||
            error == kKernelNotSupported)
            return "no-alarm-clock";
        return std::string("failed ") + std::strerror(error);
    }

    std::vector<UniqueFd> fds_;
};

std::int64_t nowSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

// Writes the whole line; false once standard output is gone.
bool answer(const std::string& text) {
    const std::string line = text + "\n";
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = write(STDOUT_FILENO, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

std::string handle(const std::string& line, WakeTimerSet& timers) {
    const WakeRequest request = parseWakeRequest(line, nowSeconds());
    if (!request.valid)
        return "error " + request.error;
    return request.clear ? timers.clear() : timers.replace(request.moments);
}

} // namespace

int main() {
    // A reader that went away ends the helper through a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    WakeTimerSet timers;
    std::string line;
    bool tooLong = false;
    char buffer[512];
    while (true) {
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                if (line.size() < kMaxRequestLine)
                    line.push_back(buffer[i]);
                else
                    tooLong = true;
                continue;
            }
            if (!answer(tooLong ? "error too-long" : handle(line, timers)))
                return 0;
            line.clear();
            tooLong = false;
        }
    }
}
