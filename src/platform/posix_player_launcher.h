#pragma once

#include "platform/player_launcher.h"

#include <memory>

struct StartedPlayers;

// Starts players with posix_spawn, each in a session of its own. Every started
// player is reaped by a small waiter thread when it ends, so none stays a
// zombie, and the waiter keeps how it ended for endOf. Players outlive the launcher: destroying it
// neither ends them nor waits.
class PosixPlayerLauncher : public PlayerLauncher {
  public:
    PosixPlayerLauncher();
    ~PosixPlayerLauncher() override;
    PosixPlayerLauncher(const PosixPlayerLauncher&) = delete;
    PosixPlayerLauncher& operator=(const PosixPlayerLauncher&) = delete;

    PlayerStart start(const std::vector<std::string>& argv) override;
    std::optional<PlayerEnd> endOf(PlayerId id) const override;
    void stopAll() override;

  private:
    // Shared with the waiter threads, which may run on after the launcher is gone.
    std::shared_ptr<StartedPlayers> players_;
};
