#pragma once

#include "platform/player_launcher.h"

#include <memory>
#include <string>

struct StartedPlayers;

// Starts players with posix_spawn, each in a session of its own. Every started
// player is reaped by a small waiter thread when it ends, so none stays a
// zombie, and the waiter keeps how it ended, and after how long, for endOf. Players outlive the
// launcher: destroying it neither ends them nor waits. Each running player is kept on record (see
// PlayerRecords), so that stopAll here also ends the players an earlier launcher, or an earlier
// run, left playing.
class PosixPlayerLauncher : public PlayerLauncher {
  public:
    // Records kept in PlayerRecords::defaultFolder().
    PosixPlayerLauncher();
    // Records kept in `recordsFolder`; none when it is empty.
    explicit PosixPlayerLauncher(std::string recordsFolder);
    ~PosixPlayerLauncher() override;
    PosixPlayerLauncher(const PosixPlayerLauncher&) = delete;
    PosixPlayerLauncher& operator=(const PosixPlayerLauncher&) = delete;

    PlayerStart start(const std::vector<std::string>& argv) override;
    std::optional<PlayerEnd> endOf(PlayerId id) const override;
    void stopAll() override;
    bool instanceRunning(const std::string& path) const override;

  private:
    // Shared with the waiter threads, which may run on after the launcher is gone.
    std::shared_ptr<StartedPlayers> players_;
};
