// What Reveillo costs while it sits idle, against a bare Qt window with the same widgets and
// the same 100 ms clock timer, first with the main windows shown, then minimized by a window
// manager (openbox, started for that phase):
// - wake-ups of the main thread per second (its context switches over the window), and
// - instructions per second of the whole process, counted by callgrind between a zeroing
//   and a dump of its counters (the machine's own counters are often not available to perf).
//
//   bench_idle REVEILLO BARE_WINDOW [SECONDS [MINIMIZED_SECONDS]]
#include "child_home.h"
#include "child_process.h"
#include "clock.h"
#include "minimizer.h"
#include "paint_watch.h"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kDefaultSeconds = 20;
// Minimized, Reveillo wakes up only a few times a minute at most: a longer span counts them.
constexpr double kDefaultMinimizedSeconds = 60;
constexpr double kPaintTimeoutSeconds = 30;
// Under callgrind a start runs some fifty times slower.
constexpr double kCallgrindPaintTimeoutSeconds = 300;
// Time for whatever a start leaves to do after the first paint to finish before measuring;
// callgrind needs longer for the same work.
constexpr double kSettleSeconds = 2;
constexpr double kCallgrindSettleSeconds = 10;
constexpr double kWakeUpTarget = 2;
constexpr double kInstructionRatioTarget = 0.5;
constexpr double kMinimizedWakeUpTarget = 0.05;
constexpr double kMinimizedInstructionRatioTarget = 0.05;

struct Program {
    const char* label;
    std::string path;
};

// Starts the command in a fresh home and waits until its main window was drawn on and the
// start has settled; throws with the program's output when it does not get there. Another
// window shown at the start (a first start's setup window) idles along, so it is mentioned.
pid_t startAndSettle(PaintWatch& watch, const ChildHome& home, const Program& program,
                     const std::vector<std::string>& command, double timeout, double settle) {
    const pid_t pid = startProgram(command, home);
    watch.follow(pid);
    if (!watch.waitForPaint(secondsNow() + timeout) || !isRunning(pid)) {
        stopProgram(pid);
        throw std::runtime_error(std::string(program.label) + " drew no window; its output:\n" +
                                 tailOf(home.logPath(), 10));
    }
    watch.watchUntil(secondsNow() + settle);
    if (watch.otherWindows() > 0)
        std::printf("  note: %s showed %d more top-level window(s) besides its main window\n",
                    program.label, watch.otherWindows());
    return pid;
}

// Minimized, a window manager is started and iconifies the program's main window; it keeps
// running while the program is measured. Shown, there is none.
std::unique_ptr<Minimizer> minimizeWhenAsked(PaintWatch& watch, bool minimized, double timeout,
                                             double settle) {
    if (!minimized)
        return nullptr;
    auto minimizer = std::make_unique<Minimizer>();
    minimizer->minimize(watch.window(), secondsNow() + timeout);
    watch.watchUntil(secondsNow() + settle);
    return minimizer;
}

double wakeUpsPerSecond(PaintWatch& watch, const Program& program, double seconds, bool minimized) {
    const ChildHome home;
    const pid_t pid =
        startAndSettle(watch, home, program, {program.path}, kPaintTimeoutSeconds, kSettleSeconds);
    const std::unique_ptr<Minimizer> manager =
        minimizeWhenAsked(watch, minimized, kPaintTimeoutSeconds, kSettleSeconds);
    const long before = mainThreadSwitches(pid);
    const double started = secondsNow();
    watch.watchUntil(started + seconds);
    const long after = mainThreadSwitches(pid);
    const double elapsed = secondsNow() - started;
    const bool running = isRunning(pid);
    stopProgram(pid);
    if (!running)
        throw std::runtime_error(std::string(program.label) + " ended while idle");
    return static_cast<double>(after - before) / elapsed;
}

// Runs callgrind_control with one option on the child and waits for it; its chatter is dropped,
// its exit status tells whether the command arrived.
void callgrindControl(const char* option, pid_t pid) {
    const std::string target = std::to_string(pid);
    const pid_t control = ::fork();
    if (control == 0) {
        const int none = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (none >= 0) {
            ::dup2(none, STDOUT_FILENO);
            ::dup2(none, STDERR_FILENO);
        }
        ::execlp("callgrind_control", "callgrind_control", option, target.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    if (control < 0 || ::waitpid(control, &status, 0) != control || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("callgrind_control ") + option + " failed");
}

// The instruction count ("totals:" line) of a callgrind dump file.
double dumpedInstructions(const std::string& path) {
    std::ifstream dump(path);
    std::string line;
    while (std::getline(dump, line))
        if (line.rfind("totals:", 0) == 0)
            return std::stod(line.substr(7));
    throw std::runtime_error("no totals in " + path);
}

double instructionsPerSecond(PaintWatch& watch, const Program& program, double seconds,
                             bool minimized) {
    const ChildHome home;
    const std::string counts = home.root() + "/callgrind.out";
    const pid_t pid = startAndSettle(
        watch, home, program,
        {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + counts, program.path},
        kCallgrindPaintTimeoutSeconds, kCallgrindSettleSeconds);
    const std::unique_ptr<Minimizer> manager =
        minimizeWhenAsked(watch, minimized, kCallgrindPaintTimeoutSeconds, kCallgrindSettleSeconds);
    callgrindControl("-z", pid);
    const double started = secondsNow();
    watch.watchUntil(started + seconds);
    const double elapsed = secondsNow() - started;
    callgrindControl("-d", pid);
    stopProgram(pid);
    return dumpedInstructions(counts + ".1") / elapsed;
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

// Both programs' wake-ups and instructions, shown or minimized.
struct IdleFigures {
    double reveilloWakeUps;
    double bareWakeUps;
    double reveilloInstructions;
    double bareInstructions;
};

// What Reveillo is to reach, and how many decimals show it.
struct Targets {
    double wakeUps;
    double instructionRatio;
    int digits;
};

void printFigures(const char* shownAs, const IdleFigures& figures, double seconds,
                  const Targets& targets) {
    const int digits = targets.digits;
    std::printf("Idle with the main window %s, %.0f s each:\n", shownAs, seconds);
    std::printf("  main-thread wake-ups: Reveillo %.*f/s, bare %.1f/s (target <= %.*f/s for "
                "Reveillo: %s)\n",
                digits, figures.reveilloWakeUps, figures.bareWakeUps, digits - 1, targets.wakeUps,
                verdict(figures.reveilloWakeUps <= targets.wakeUps));
    const double ratio = figures.reveilloInstructions / figures.bareInstructions;
    std::printf("  instructions (callgrind): Reveillo %.0f/s, bare %.0f/s\n",
                figures.reveilloInstructions, figures.bareInstructions);
    std::printf("  instructions Reveillo / bare = %.*fx (target <= %.2fx: %s)\n", digits + 1, ratio,
                targets.instructionRatio, verdict(ratio <= targets.instructionRatio));
}

IdleFigures measure(PaintWatch& watch, const Program& reveillo, const Program& bare, double seconds,
                    bool minimized) {
    IdleFigures figures{};
    figures.reveilloWakeUps = wakeUpsPerSecond(watch, reveillo, seconds, minimized);
    figures.bareWakeUps = wakeUpsPerSecond(watch, bare, seconds, minimized);
    figures.reveilloInstructions = instructionsPerSecond(watch, reveillo, seconds, minimized);
    figures.bareInstructions = instructionsPerSecond(watch, bare, seconds, minimized);
    return figures;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REVEILLO BARE_WINDOW [SECONDS [MINIMIZED_SECONDS]]\n",
                     argv[0]);
        return 2;
    }
    try {
        const double seconds = argc > 3 ? std::stod(argv[3]) : kDefaultSeconds;
        const Program reveillo{"Reveillo", std::filesystem::absolute(argv[1])};
        const Program bare{"bare window", std::filesystem::absolute(argv[2])};
        const double minimizedSeconds = argc > 4 ? std::stod(argv[4]) : kDefaultMinimizedSeconds;
        PaintWatch watch;
        printFigures("shown", measure(watch, reveillo, bare, seconds, false), seconds,
                     {kWakeUpTarget, kInstructionRatioTarget, 1});
        std::fflush(stdout);
        printFigures("minimized", measure(watch, reveillo, bare, minimizedSeconds, true),
                     minimizedSeconds,
                     {kMinimizedWakeUpTarget, kMinimizedInstructionRatioTarget, 3});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_idle: %s\n", error.what());
        return 1;
    }
    return 0;
}
