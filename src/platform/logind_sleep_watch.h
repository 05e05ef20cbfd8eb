#pragma once

#include "platform/sleep_watch.h"

#include <memory>
#include <string>

class LogindLink;

// What logind lists as the reason for each inhibitor. Desktops show it when they tell the user
// what holds up a suspend or a log-out, so the program passes it in the user's language.
struct InhibitReasons {
    std::string beforeSleep = "Setting the wake-up for the next alarm";
    std::string alarmNear = "An alarm is about to ring";
};

// SleepWatch through systemd-logind (org.freedesktop.login1) on the system
// bus. At start it takes a "delay" inhibitor for sleep: logind then waits for
// the program, up to its delay limit, after announcing PrepareForSleep(true).
// The program gets ready and closes the inhibitor's descriptor, which lets the
// suspend go on; on PrepareForSleep(false) it takes a new one. keepAwake()
// holds a "block" inhibitor for idle and sleep.
//
// Every call is asynchronous: a logind that never answers delays nothing. With
// no system bus or no logind there are no inhibitors and no signals, quietly.
// A QCoreApplication must exist and its event loop run.
class LogindSleepWatch : public SleepWatch {
  public:
    // The system bus (DBUS_SYSTEM_BUS_ADDRESS, else the standard socket).
    explicit LogindSleepWatch(const InhibitReasons& reasons = {});
    // The bus at a D-Bus address such as "unix:path=/run/dbus/system_bus_socket".
    explicit LogindSleepWatch(const std::string& busAddress, const InhibitReasons& reasons = {});
    ~LogindSleepWatch() override;
    LogindSleepWatch(const LogindSleepWatch&) = delete;
    LogindSleepWatch& operator=(const LogindSleepWatch&) = delete;

    void setHandlers(std::function<void()> aboutToSleep, std::function<void()> resumed) override;
    void keepAwake(bool hold) override;

  private:
    std::unique_ptr<LogindLink> link_;
};
