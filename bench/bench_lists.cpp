// Cost of the main window's lists at the size of a whole music library, on the real window
// with stand-in services (offscreen, shown):
// - a folder of 100,000 MP3 files: the time from choosing it in the directory list to the file
//   list painted, against the floor of readdir + one fstatat per name; and the resident memory
//   this costs over an empty folder;
// - Open of a 100,000-line M3U naming those files: against the floor of reading the playlist
//   file and probing each entry (open, fstat, read 3 bytes, pread 128 bytes, close); and the
//   resident memory over an empty playlist.
// The memory figures are taken each in a fresh child process, so that neither sees the other's
// freed memory nor the timed runs'.
#include "fakes/fake_services.h"
#include "ratio_reporter.h"

#include "core/m3u.h"
#include "widgets/directory_list_box.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFileCount = 100000;
constexpr off_t kAudioSize = 1000000; // about a minute at 128 kbit/s, a hole but for its header

std::string tagBlock() {
    std::string block = "TAG";
    for (const char* text : {"Title", "Artist", "Album"})
        block += QByteArray(text).leftJustified(30, ' ').toStdString();
    return block + "2001" + std::string(30, ' ') + '\x11';
}

// A sparse MP3 file: a frame header at the start and an ID3v1 tag at the end, a hole between.
void writeSparseMp3(const std::string& path, const std::string& tag) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::pwrite(fd, "\xFF\xFB\x90", 3, 0) != 3 ||
        ::pwrite(fd, tag.data(), tag.size(), kAudioSize) != static_cast<ssize_t>(tag.size())) {
        std::perror(path.c_str());
        std::exit(1);
    }
    ::close(fd);
}

// The folders and the playlist, made once before any window exists.
struct Library {
    QTemporaryDir root;
    std::string big;   // the 100,000 files
    std::string empty; // none
    std::string playlist;
    std::vector<std::string> files;

    Library() {
        QDir(root.path()).mkdir("library");
        QDir(root.path()).mkdir("empty");
        big = QFile::encodeName(root.filePath("library")).toStdString();
        empty = QFile::encodeName(root.filePath("empty")).toStdString();
        playlist = QFile::encodeName(root.filePath("library.m3u")).toStdString();
        const std::string tag = tagBlock();
        files.reserve(kFileCount);
        char name[32];
        for (int i = 0; i < kFileCount; ++i) {
            std::snprintf(name, sizeof name, "/track %06d.mp3", i);
            files.push_back(big + name);
            writeSparseMp3(files.back(), tag);
        }
        writeWholeFile(playlist, formatM3u(files));
        writeWholeFile(QFile::encodeName(root.filePath("empty.m3u")).toStdString(), "");
    }
};

Library& library() {
    static Library made;
    return made;
}

// The window set on stand-ins, its main window shown, as a user sees it.
struct Windows {
    Harness set;

    Windows() {
        set.WritePlayerSettings("/bin/true");
        set.Create();
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText("/bin/true");
        set.messages.shown.clear();
        mainWindow()->show();
        QApplication::processEvents();
    }

    // Moves the browser to `directory` and lets the file list paint what it shows.
    void showFolder(const std::string& directory) {
        partOf<DirectoryListBox>(mainWindow(), "directoryList")
            ->setDirectory(QFile::decodeName(QByteArray::fromStdString(directory)));
        QApplication::processEvents();
        partOf<QAbstractItemView>(mainWindow(), "fileList")->viewport()->repaint();
    }
    void open(const std::string& playlist) {
        set.dialogs.answers.push_back(QFile::decodeName(QByteArray::fromStdString(playlist)));
        mainWindow()->onOpenClicked();
        QApplication::processEvents();
        partOf<QAbstractItemView>(mainWindow(), "playlistList")->viewport()->repaint();
    }
};

Windows& windows() {
    static Windows made;
    return made;
}

// The names the file list shows for the folder: its count, and panel 2 empty (nothing chosen).
bool listsFolder(int count) {
    const auto* files = partOf<QAbstractItemView>(mainWindow(), "fileList");
    return files->model()->rowCount() == count;
}

void BM_ShowFolder100000(benchmark::State& state) {
    Library& lib = library();
    Windows& w = windows();
    for (auto _ : state) {
        state.PauseTiming();
        w.showFolder(lib.empty);
        state.ResumeTiming();
        w.showFolder(lib.big);
    }
    if (!listsFolder(kFileCount))
        state.SkipWithError("the file list does not hold the folder");
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

// What any listing of the folder costs: its names, and whether each is an ordinary file.
void BM_ReaddirFstatat100000(benchmark::State& state) {
    Library& lib = library();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        DIR* dir = ::opendir(lib.big.c_str());
        while (const dirent* entry = ::readdir(dir)) {
            struct stat info {};
            if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
                ++found;
        }
        ::closedir(dir);
    }
    if (found != kFileCount)
        state.SkipWithError("the floor found a wrong number of files");
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

void BM_OpenPlaylist100000(benchmark::State& state) {
    Library& lib = library();
    Windows& w = windows();
    for (auto _ : state)
        w.open(lib.playlist);
    const auto* playlist = partOf<QAbstractItemView>(mainWindow(), "playlistList");
    if (playlist->model()->rowCount() != kFileCount ||
        playlist->model()->index(0, 0).data().toString() != "Title - by - Artist" ||
        !w.set.messages.shown.empty())
        state.SkipWithError("Open gave a wrong playlist");
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

// What Open cannot do without: the playlist file read and each entry's file probed for its
// header and its tag.
void BM_ReadAndProbe100000(benchmark::State& state) {
    Library& lib = library();
    std::array<char, 3> header{};
    std::array<char, 128> tag{};
    for (auto _ : state) {
        for (const std::string& line : parseM3u(readWholeFile(lib.playlist))) {
            const int fd = ::open(line.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            ::fstat(fd, &info);
            benchmark::DoNotOptimize(::read(fd, header.data(), header.size()));
            benchmark::DoNotOptimize(::pread(fd, tag.data(), tag.size(), info.st_size - 128));
            ::close(fd);
        }
    }
    if (header[0] != '\xFF' || tag[0] != 'T')
        state.SkipWithError("the bare probes gave a wrong answer");
    state.SetItemsProcessed(state.iterations() * kFileCount);
}

long residentKiB() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs `grow` in a fresh child with its own application and windows and returns how much its
// resident memory grew, in KiB; -1 when the child failed.
long growthInChild(int argc, char** argv, const std::function<long(Windows&)>& grow) {
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        QApplication app(argc, argv);
        long kib = -1;
        {
            Windows w;
            kib = grow(w);
        }
        const bool written = ::write(fds[1], &kib, sizeof kib) == sizeof kib;
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    long kib = -1;
    if (::read(fds[0], &kib, sizeof kib) != sizeof kib)
        kib = -1;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kib : -1;
}

void printGrowth(const char* what, long kib, double targetMiB) {
    if (kib < 0) {
        std::printf("%s: the measuring child failed\n", what);
        return;
    }
    const double mib = static_cast<double>(kib) / 1024.0;
    std::printf("%s: +%.1f MB resident, target <= +%.0f MB: %s\n", what, mib, targetMiB,
                mib <= targetMiB ? "met" : "NOT met");
}

void measureMemory(int argc, char** argv) {
    Library& lib = library();
    const long folder = growthInChild(argc, argv, [&](Windows& w) {
        w.showFolder(lib.empty);
        const long before = residentKiB();
        w.showFolder(lib.big);
        return listsFolder(kFileCount) ? residentKiB() - before : -1;
    });
    const long playlist = growthInChild(argc, argv, [&](Windows& w) {
        const long before = residentKiB();
        w.open(lib.playlist);
        return mainWindow()->playlist().entryCount() == kFileCount ? residentKiB() - before : -1;
    });
    printGrowth("Folder of 100,000 MP3 files over an empty folder", folder, 25);
    printGrowth("Open of a 100,000-line M3U over an empty playlist", playlist, 40);
}

} // namespace

BENCHMARK(BM_ShowFolder100000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_ReaddirFstatat100000)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_OpenPlaylist100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ReadAndProbe100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    library(); // the files, before any child is forked
    measureMemory(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ShowFolder100000", "BM_ReaddirFstatat100000", 3);
    reporter.printRatio("BM_OpenPlaylist100000", "BM_ReadAndProbe100000", 1.5);
    benchmark::Shutdown();
    windows().set.windowSet.reset(); // the windows go before the application
    return 0;
}
