#pragma once

#include <string>
#include <vector>

// Starts the outside MP3 player and ends the ones it started.
class PlayerLauncher {
  public:
    virtual ~PlayerLauncher() = default;
    // Starts argv[0] with the argument vector argv, without a shell, in a
    // session of its own. Returns at once; a failure to start is not reported.
    virtual void Start(const std::vector<std::string>& argv) = 0;
    // Ends (SIGTERM to its process group) every player started here that still runs.
    virtual void StopAll() = 0;
};
