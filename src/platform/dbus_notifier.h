#pragma once

#include "platform/notifier.h"
#include "platform/record_files.h"

#include <chrono>
#include <memory>
#include <string>

// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications) on a D-Bus bus. Each notification is
// critical, so the desktop keeps an alarm's message until it is seen.
//
// Every call goes out without waiting: the service's answers, its action
// signals and its failures arrive through the event loop, so a missing or
// hung service never holds up the clock. A QCoreApplication must exist before
// the first notification.
//
// Each notice on show is kept on record (see NoticeRecords) until it is
// withdrawn or closed; once connected, the notifier takes down the notices on
// record that a run which has ended left on show.
class DbusNotifier : public Notifier {
  public:
    // How long a plain notification waits for the service before it counts
    // as unanswered.
    static constexpr std::chrono::milliseconds kDefaultTimeout{1000};

    // The desktop's session bus (DBUS_SESSION_BUS_ADDRESS), connected at prepare()
    // or the first call: without an address in the environment, connecting may
    // start a bus first, which must not hold up the program's first frame.
    // Records kept in defaultRecordsFolder().
    explicit DbusNotifier(std::chrono::milliseconds timeout = kDefaultTimeout);
    // The bus at a D-Bus address such as "unix:path=/run/user/1000/bus";
    // records kept in `recordsFolder`, none when it is empty.
    explicit DbusNotifier(const std::string& busAddress,
                          std::chrono::milliseconds timeout = kDefaultTimeout,
                          std::string recordsFolder = defaultRecordsFolder());
    ~DbusNotifier() override;
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    void notify(const std::string& summary, std::function<void()> unanswered = {}) override;
    NoticeId show(const Notice& notice,
                  std::function<void(const std::string& key)> onAction) override;
    void withdraw(NoticeId id) override;
    void prepare() override;

  private:
    class Board;
    Board& board();
    std::chrono::milliseconds timeout_;
    std::string recordsFolder_;
    std::unique_ptr<Board> board_;
};
