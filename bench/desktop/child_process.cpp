/*
 * Starts a child with fork and exec, reads its figures from /proc and ends it. The pid from
 * startProgram() is the handle for the rest. isRunning() also reaps an ended child, after which
 * the pid may be reused, so stopProgram() asks it before sending SIGTERM and while waiting.
 * Readings have to be taken before the child is stopped.
 */
#include "child_process.h"

#include "clock.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kStopGraceSeconds = 5;

// The pointers lead into the strings' own buffers, so texts must stay alive and unchanged until
// exec; the closing null marks the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void execInChild(char** argv, char** envp, const char* folder, const char* log) {
    const int out = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // dup2 does not pass on O_CLOEXEC: the copies survive exec while the opened descriptor closes.
    if (out >= 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
    }
    const int none = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (none >= 0)
        ::dup2(none, STDIN_FILENO);
    if (::chdir(folder) == 0)
        ::execvpe(argv[0], argv, envp);
    ::_exit(127);
}

// The number after "key:" in a /proc status file, 0 when the key is missing.
long statusValue(const std::string& path, const std::string& key) {
    std::ifstream status(path);
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

} // namespace

pid_t startProgram(const std::vector<std::string>& command, const ChildHome& home) {
    // Everything that allocates is prepared before the fork, as the child may not allocate.
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = home.environment();
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);
    const std::string folder = home.home();
    const std::string log = home.logPath();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (pid == 0)
        execInChild(argv.data(), envp.data(), folder.c_str(), log.c_str());
    return pid;
}

bool isRunning(pid_t pid) {
    int status = 0;
    // 0 means still running; the pid comes back when the child has just ended, and -1 once it was
    // reaped, so later calls stay false.
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

void stopProgram(pid_t pid) {
    if (!isRunning(pid))
        return;
    ::kill(pid, SIGTERM);
    const double deadline = secondsNow() + kStopGraceSeconds;
    while (secondsNow() < deadline) {
        if (!isRunning(pid))
            return;
        sleepFor(0.01);
    }
    ::kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this wait without a time limit only collects the child.
    int status = 0;
    ::waitpid(pid, &status, 0);
}

long residentKb(pid_t pid) {
    return statusValue("/proc/" + std::to_string(pid) + "/status", "VmRSS");
}

long mainThreadSwitches(pid_t pid) {
    // The main thread's id equals the pid.
    const std::string path =
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status";
    return statusValue(path, "voluntary_ctxt_switches") +
           statusValue(path, "nonvoluntary_ctxt_switches");
}

std::string tailOf(const std::string& path, int lines) {
    std::ifstream file(path);
    std::vector<std::string> kept;
    std::string line;
    while (std::getline(file, line)) {
        kept.push_back(line);
        // With lines = 10, the 11th line read pushes out the first.
        if (static_cast<int>(kept.size()) > lines)
            kept.erase(kept.begin());
    }
    std::string text;
    for (const std::string& each : kept)
        text += "    " + each + "\n";
    return text;
}
