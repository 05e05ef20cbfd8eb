#include "platform/posix_player_launcher.h"

#include "platform/player_records.h"
#include "platform/running_executable.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <map>
#include <mutex>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// Pids of started players that have not ended yet, with their ids. A pid stays
// here until its waiter has seen the process end, and the waiter reaps it only
// after removing it, so a pid in this map can never belong to some other, newer
// process. How each ended player ended stays on record under its id. A player's
// file in `records` goes when its waiter has seen it end.
struct StartedPlayers {
    explicit StartedPlayers(std::string recordsFolder) : records(std::move(recordsFolder)) {}
    const PlayerRecords records;
    mutable std::mutex mutex;
    std::map<pid_t, PlayerId> running;
    std::map<PlayerId, PlayerEnd> ended;
    PlayerId lastId = 0;
};

namespace {

// Spawn attributes: a new session, default signal handling and an empty signal
// mask, whatever the calling program has set for itself.
class SpawnAttributes {
  public:
    SpawnAttributes() {
        posix_spawnattr_init(&attr_);
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr_, &all);
        posix_spawnattr_setsigmask(&attr_, &none);
        posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF |
                                             POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    const posix_spawnattr_t* get() const { return &attr_; }

  private:
    posix_spawnattr_t attr_;
};

using SteadyTime = std::chrono::steady_clock::time_point;

// Waits until the process has ended without reaping it, so its pid stays
// taken, and tells how it ended and how long it ran since `started`.
PlayerEnd waitForEnd(pid_t pid, SteadyTime started) {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) == -1 &&
           errno == EINTR) {
    }
    const bool bySignal = info.si_code == CLD_KILLED || info.si_code == CLD_DUMPED;
    const auto ran = std::chrono::steady_clock::now() - started;
    return PlayerEnd{bySignal, info.si_status,
                     std::chrono::duration_cast<std::chrono::milliseconds>(ran)};
}

void reap(pid_t pid) {
    while (waitpid(pid, nullptr, 0) == -1 && errno == EINTR) {
    }
}

// Runs on a thread of its own, whose copy of `players` keeps them alive while it runs.
void watchPlayer(const std::shared_ptr<StartedPlayers>& players, pid_t pid, SteadyTime started) {
    const PlayerEnd end = waitForEnd(pid, started);
    {
        std::lock_guard lock(players->mutex);
        const auto entry = players->running.find(pid);
        players->ended[entry->second] = end;
        players->running.erase(entry);
    }
    players->records.remove(pid);
    reap(pid);
}

} // namespace

PosixPlayerLauncher::PosixPlayerLauncher() : PosixPlayerLauncher(PlayerRecords::defaultFolder()) {}

PosixPlayerLauncher::PosixPlayerLauncher(std::string recordsFolder)
    : players_(std::make_shared<StartedPlayers>(std::move(recordsFolder))) {}

// Players keep running after the launcher is gone; the waiters hold their own
// reference to the shared set and finish on their own.
PosixPlayerLauncher::~PosixPlayerLauncher() = default;

PlayerStart PosixPlayerLauncher::start(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return PlayerStart{0, EINVAL};
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    SpawnAttributes attributes;
    pid_t pid = 0;
    const SteadyTime started = std::chrono::steady_clock::now();
    // glibc's posix_spawn reports a failed exec (missing file, no execute
    // permission) as its result, not only a failed fork.
    if (const int error =
            posix_spawn(&pid, args[0], nullptr, attributes.get(), args.data(), environ);
        error != 0) {
        return PlayerStart{0, error};
    }
    PlayerId id = 0;
    {
        std::lock_guard lock(players_->mutex);
        id = ++players_->lastId;
        players_->running.emplace(pid, id);
        // Under the lock, so the waiter's removal cannot come first.
        players_->records.add(pid);
    }
    try {
        std::thread(watchPlayer, players_, pid, started).detach();
    } catch (const std::system_error&) {
        // No thread for a waiter: the player runs on unwatched and stays
        // listed, which is harmless since its pid cannot be reused unreaped.
    }
    return PlayerStart{id, 0};
}

std::optional<PlayerEnd> PosixPlayerLauncher::endOf(PlayerId id) const {
    std::lock_guard lock(players_->mutex);
    const auto entry = players_->ended.find(id);
    if (entry == players_->ended.end()) {
        return std::nullopt;
    }
    return entry->second;
}

void PosixPlayerLauncher::stopAll() {
    std::vector<pid_t> own;
    {
        std::lock_guard lock(players_->mutex);
        for (const auto& [pid, id] : players_->running) {
            // The player leads its own session, so its process group id is its pid.
            kill(-pid, SIGTERM);
            own.push_back(pid);
        }
    }
    // Ours are ended above: their pids cannot be reused before their waiters reap them.
    players_->records.stopRecorded(own);
}

bool PosixPlayerLauncher::instanceRunning(const std::string& path) const {
    return userRunsExecutable(path);
}
