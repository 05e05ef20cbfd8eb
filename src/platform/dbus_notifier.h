#pragma once

#include "platform/notifier.h"

#include <chrono>
#include <memory>
#include <string>

// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications) on a D-Bus bus. Each notification is
// critical, so the desktop keeps an alarm's message until it is seen.
//
// notify() waits for the service's answer, at most the timeout given, so a
// missing or hung service holds up the caller only briefly. A QCoreApplication
// must exist before the first notification.
class DbusNotifier : public Notifier {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{1000};

    // The desktop's session bus (DBUS_SESSION_BUS_ADDRESS).
    explicit DbusNotifier(std::chrono::milliseconds timeout = kDefaultTimeout);
    // The bus at a D-Bus address such as "unix:path=/run/user/1000/bus".
    explicit DbusNotifier(const std::string& busAddress,
                          std::chrono::milliseconds timeout = kDefaultTimeout);
    ~DbusNotifier() override;
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    bool notify(const std::string& summary) override;

  private:
    struct Bus;
    std::unique_ptr<Bus> bus_;
    std::chrono::milliseconds timeout_;
};
