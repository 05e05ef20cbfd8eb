#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Small files, one for each player started, that let a later run of Reveillo end the players
// an earlier run left playing. Each file ("player-<pid>") names the player's process id and
// start time; a recorded process is signalled only while /proc shows that id with that start
// time, so a process that merely reuses the id is never touched. The folder is private to the
// user (0700); with no folder nothing is recorded and nothing is stopped.
class PlayerRecords {
  public:
    // Records kept in `folder` (created when missing); an empty folder keeps none.
    explicit PlayerRecords(std::string folder);

    // $XDG_RUNTIME_DIR/reveillo/, or empty when XDG_RUNTIME_DIR is unset or not an absolute
    // path: that folder is emptied when the user logs out, as are the players.
    static std::string defaultFolder();

    // Records the running process `pid`; quietly nothing when it cannot.
    void add(pid_t pid) const;
    // Drops the record of `pid`, whose process has ended.
    void remove(pid_t pid) const;
    // Ends (SIGTERM to its process group) every recorded player that still runs, except those
    // in `skip`, and drops the records of players that are gone.
    void stopRecorded(const std::vector<pid_t>& skip) const;

  private:
    std::string pathOf(pid_t pid) const;

    std::string folder_;
};
