#pragma once

#include "platform/wake_timers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The file name of the wake helper.
inline constexpr const char* kWakeHelperName = "reveillo-wake";

// The wake helper for the program in `programDir` (with its trailing "/"):
// beside the program (a build folder), else in the folder an installation
// puts it in, relative to the program's folder (<prefix>/lib/reveillo/ next
// to <prefix>/bin/). None when neither holds an executable helper.
std::optional<std::string> findWakeHelper(const std::string& programDir);
// Where an installation puts the helper for the program in `programDir`.
std::string installedWakeHelperPath(const std::string& programDir);

// Wake timers held by the helper program reveillo-wake, which alone carries
// the capability to arm them. The helper is started as a child on the first
// request, with pipes for its input and output and no shell; requests go out
// as lines and its answers are read as they come, from the event loop, so
// nothing here waits on it. Closing its input at destruction ends it, which
// disarms its timers. A QCoreApplication must exist.
class HelperWakeTimers : public WakeTimers {
  public:
    // Starts `command` (the helper, or a program that runs it) and names
    // `helperPath` in the status. An empty command means the helper is missing.
    HelperWakeTimers(std::vector<std::string> command, std::string helperPath);
    ~HelperWakeTimers() override;
    HelperWakeTimers(const HelperWakeTimers&) = delete;
    HelperWakeTimers& operator=(const HelperWakeTimers&) = delete;

    void arm(const std::vector<std::int64_t>& epochSeconds) override;
    void clear() override;
    WakeStatus status() const override;
    void addListener(Listener listener) override;
    // The helper's process id while it runs, else 0.
    long long helperProcessId() const;

  private:
    struct Helper;
    std::unique_ptr<Helper> helper_;
};

// The helper found for the program in `programDir`, or one reporting it missing.
std::unique_ptr<HelperWakeTimers> makeWakeTimers(const std::string& programDir);
