#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Names one player started by a launcher; 0 names none.
using PlayerId = std::uint64_t;

// What starting a player gave: its id, or the errno of a start that failed
// (no such file, not executable, no memory ...).
struct PlayerStart {
    PlayerId id = 0;
    int error = 0;
    bool started() const { return id != 0; }
};

// How a player ended: its exit status, or the signal that ended it, and how long it ran.
struct PlayerEnd {
    bool bySignal = false;
    int code = 0; // the exit status, or the signal's number
    // From its start to its end, on steady_clock (AwakeClock: time asleep does not count): a
    // player that ended at once handed its file over, one that ran as long as its playlist
    // plays went through it.
    std::chrono::milliseconds ran{0};
    // Status 0 is a normal end: some players hand the file to a running
    // instance of themselves and exit at once.
    bool failed() const { return bySignal || code != 0; }
};

// Starts the outside MP3 player and ends the ones it started.
class PlayerLauncher {
  public:
    virtual ~PlayerLauncher() = default;
    // Starts argv[0] with the argument vector argv, without a shell, in a
    // session of its own, and returns at once with its id, or with the errno
    // of a start that failed: an empty argv fails with EINVAL.
    virtual PlayerStart start(const std::vector<std::string>& argv) = 0;
    // How the player ended; nothing while it runs or for an id never given out.
    virtual std::optional<PlayerEnd> endOf(PlayerId id) const = 0;
    // Ends (SIGTERM to its process group) every player started here that still runs.
    virtual void stopAll() = 0;
    // Whether some process of this user runs the player at `path` (the same executable file):
    // the instance that took over a file handed to it, for one.
    virtual bool instanceRunning(const std::string& path) const = 0;
};
