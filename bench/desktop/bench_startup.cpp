// Start-up of Reveillo against a bare Qt window with the same widgets, under one X server:
// the time from exec to the first drawing into the program's main window, and its resident
// memory two seconds after the start. The two programs take turns, so that a slow spell of
// the machine falls on both alike; the medians and their ratio are printed.
//
// Each start gets a fresh home as a user's would look: Reveillo finds its settings file beside
// the program (a portable install; the program's folder is linked into the scratch folder) and
// its browser opens on a folder of 20 MP3 files; the bare window lists the same folder.
//
//   bench_startup REVEILLO BARE_WINDOW [RUNS]
#include "child_home.h"
#include "child_process.h"
#include "clock.h"
#include "median.h"
#include "paint_watch.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultRuns = 7;
constexpr double kPaintTimeoutSeconds = 30;
constexpr double kMemorySeconds = 2;
constexpr double kPaintRatioTarget = 1.2;
constexpr double kMemoryTargetMb = 15;

struct StartRun {
    double mappedSeconds = 0;
    double paintedSeconds = 0;
    double residentMb = 0;
    int otherWindows = 0;
};

struct Program {
    const char* label;
    std::string path;
    bool settingsBeside; // Reveillo: settings beside the program; the bare window: the folder
    std::vector<StartRun> runs;
};

std::vector<std::string> commandIn(const ChildHome& home, const Program& program) {
    if (program.settingsBeside)
        return {home.placeWithSettingsBeside(program.path)};
    return {program.path, home.musicFolder()};
}

// One start in a fresh home: exec, first map, first paint, memory at two seconds, end.
StartRun startOnce(PaintWatch& watch, const Program& program) {
    const ChildHome home;
    const std::vector<std::string> command = commandIn(home, program);
    const double started = secondsNow();
    const pid_t pid = startProgram(command, home);
    watch.follow(pid);
    const bool painted = watch.waitForPaint(started + kPaintTimeoutSeconds);
    watch.watchUntil(started + kMemorySeconds);
    const bool running = isRunning(pid);
    StartRun run{watch.mappedAt() - started, watch.paintedAt() - started,
                 static_cast<double>(residentKb(pid)) / 1024, watch.otherWindows()};
    stopProgram(pid);
    if (!painted || !running)
        throw std::runtime_error(std::string(program.label) +
                                 (painted ? " ended early" : " drew no window") +
                                 "; its output:\n" + tailOf(home.logPath(), 10));
    return run;
}

std::vector<double> column(const std::vector<StartRun>& runs, double StartRun::*field) {
    std::vector<double> values;
    for (const StartRun& run : runs)
        values.push_back(run.*field);
    return values;
}

void printTimes(const Program& program) {
    std::printf("  %-12s first map %7.1f ms   first paint %7.1f ms   (paints:", program.label,
                median(column(program.runs, &StartRun::mappedSeconds)) * 1000,
                median(column(program.runs, &StartRun::paintedSeconds)) * 1000);
    for (const StartRun& run : program.runs)
        std::printf(" %.0f", run.paintedSeconds * 1000);
    std::printf(")\n");
}

const char* verdict(bool met) {
    return met ? "met" : "NOT met";
}

void printResults(const Program& reveillo, const Program& bare) {
    std::printf("Start-up, exec to first paint of the main window (medians of %zu runs):\n",
                reveillo.runs.size());
    printTimes(reveillo);
    printTimes(bare);
    const double ratio = median(column(reveillo.runs, &StartRun::paintedSeconds)) /
                         median(column(bare.runs, &StartRun::paintedSeconds));
    std::printf("  first paint Reveillo / bare = %.2fx (target <= %.2fx: %s)\n", ratio,
                kPaintRatioTarget, verdict(ratio <= kPaintRatioTarget));
    const double reveilloMb = median(column(reveillo.runs, &StartRun::residentMb));
    const double bareMb = median(column(bare.runs, &StartRun::residentMb));
    std::printf("Resident memory %.0f s after start (VmRSS, medians):\n", kMemorySeconds);
    std::printf("  Reveillo %.1f MB, bare %.1f MB, difference %.1f MB (target <= %.0f MB: %s)\n",
                reveilloMb, bareMb, reveilloMb - bareMb, kMemoryTargetMb,
                verdict(reveilloMb - bareMb <= kMemoryTargetMb));
    int runsWithOthers = 0;
    for (const StartRun& run : reveillo.runs)
        runsWithOthers += run.otherWindows > 0 ? 1 : 0;
    if (runsWithOthers > 0)
        std::printf("  note: in %d of %zu runs Reveillo mapped more top-level windows after its "
                    "main window\n",
                    runsWithOthers, reveillo.runs.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REVEILLO BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    try {
        const int runs = argc > 3 ? std::stoi(argv[3]) : kDefaultRuns;
        Program reveillo{"Reveillo", std::filesystem::absolute(argv[1]), true, {}};
        Program bare{"bare window", std::filesystem::absolute(argv[2]), false, {}};
        PaintWatch watch;
        // One start each first, so that both find the libraries and fonts in the page cache.
        startOnce(watch, reveillo);
        startOnce(watch, bare);
        for (int i = 0; i < runs; ++i) {
            reveillo.runs.push_back(startOnce(watch, reveillo));
            bare.runs.push_back(startOnce(watch, bare));
        }
        printResults(reveillo, bare);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
    return 0;
}
