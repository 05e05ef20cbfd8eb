// Cost of the playlist's file work on the real main window with stand-in services:
// - Open of a 1,000-line playlist (every line probed for its time and tag, its long name
//   looked up, both lists and panel 1 updated) against 1,000 bare open/read/close calls on
//   the same files, the floor any probe needs;
// - Save As of those 1,000 entries;
// - Shuffle Play of 10,000 entries against writing its file, and the shuffle alone;
// - Shuffle Play against its floor: one stat of each of its 10,000 entries (the check that the
//   file is still there) and the write of the 10,000-line file;
// - splitting a playlist of one 5 MB line into its lines against copying those bytes once, the
//   least that handing the line out takes, and Open of that playlist (read, split, the line
//   left out, the message) against reading its file, the least any Open does.
#include "fakes/fake_services.h"
#include "ratio_reporter.h"

#include "core/m3u.h"
#include "core/shuffle.h"
#include "windows/main_window.h"
#include "windows/setup_dialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int OpenCount = 1000;
constexpr int ShuffleCount = 10000;
constexpr qint64 AudioSize = 16000; // one second at 128 kbit/s
constexpr std::size_t HugeLineSize = 5 << 20;

QByteArray TagBytes() {
    QByteArray block = "TAG";
    for (const char* text : {"Title", "Artist", "Album"})
        block += QByteArray(text).leftJustified(30, ' ');
    return block + "2001" + QByteArray(30, ' ') + '\x11';
}

// The window set, a directory of 1,000 small tagged files, a playlist of them and one of
// 10,000 lines that names each of them ten times.
struct Fixture {
    Harness set;
    QTemporaryDir music;
    std::vector<std::string> files;

    Fixture() {
        set.WritePlayerSettings("/bin/true");
        set.Create();
        partOf<QLineEdit>(setupDialog(), "playerPathEdit")->setText("/bin/true");
        set.messages.shown.clear(); // start-up's own messages (no README.RTF here)
        QByteArray audio(AudioSize, '\x55');
        audio.replace(0, 3, "\xFF\xFB\x90");
        const QByteArray bytes = audio + TagBytes();
        for (int i = 0; i < OpenCount; ++i) {
            const QString path = music.filePath(QStringLiteral("track %1.mp3").arg(i));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            files.push_back(QFile::encodeName(path).toStdString());
        }
        writeWholeFile(PlaylistOf(OpenCount), formatM3u(files));
        std::vector<std::string> lines;
        for (int i = 0; i < ShuffleCount; ++i)
            lines.push_back(files[static_cast<std::size_t>(i % OpenCount)]);
        writeWholeFile(PlaylistOf(ShuffleCount), formatM3u(lines));
        writeWholeFile(HugeLinePlaylist(), HugeLine() + "\r\n");
    }

    static std::string HugeLine() { return "/music/" + std::string(HugeLineSize, 'x') + ".mp3"; }
    std::string HugeLinePlaylist() const { return music.filePath("huge line.m3u").toStdString(); }
    // Opens the playlist of the 5 MB line: true when the line was left out and named in a short
    // message.
    bool OpenHugeLine() {
        set.messages.shown.clear();
        set.dialogs.answers.push_back(QString::fromStdString(HugeLinePlaylist()));
        mainWindow()->onOpenClicked();
        return mainWindow()->playlist().entryCount() == 0 && set.messages.shown.size() == 1 &&
               set.messages.shown[0].text.size() < 1000;
    }

    std::string PlaylistOf(int count) const {
        return music.filePath(QStringLiteral("%1.m3u").arg(count)).toStdString();
    }
    void Open(int count) {
        set.dialogs.answers.push_back(QString::fromStdString(PlaylistOf(count)));
        mainWindow()->onOpenClicked();
    }
};

Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

void BM_OpenPlaylist1000(benchmark::State& state) {
    Fixture& f = Files();
    for (auto _ : state)
        f.Open(OpenCount);
    const PlaylistList& playlist = mainWindow()->playlist();
    if (playlist.entryCount() != OpenCount || playlist.totalSeconds() != OpenCount ||
        playlist.text(0) != "Title - by - Artist" || !f.set.messages.shown.empty())
        state.SkipWithError("Open gave a wrong playlist");
    state.SetItemsProcessed(state.iterations() * OpenCount);
}

void BM_BareOpenReadClose1000(benchmark::State& state) {
    Fixture& f = Files();
    std::array<char, 3> header{};
    for (auto _ : state) {
        for (int i = 0; i < OpenCount; ++i) {
            const int fd = ::open(f.files[i].c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::read(fd, header.data(), header.size()));
            ::close(fd);
        }
    }
    if (header[0] != '\xFF')
        state.SkipWithError("the bare reads gave a wrong answer");
    state.SetItemsProcessed(state.iterations() * OpenCount);
}

void BM_SaveAs1000(benchmark::State& state) {
    Fixture& f = Files();
    f.Open(OpenCount);
    const QString saved = f.music.filePath("saved.m3u");
    for (auto _ : state) {
        f.set.dialogs.answers.push_back(saved);
        mainWindow()->onSaveAsClicked();
    }
    qint64 expected = 0;
    for (const std::string& file : f.files)
        expected += static_cast<qint64>(file.size()) + 2;
    if (QFileInfo(saved).size() != expected)
        state.SkipWithError("Save As wrote a wrong file");
    state.SetItemsProcessed(state.iterations() * OpenCount);
}

void BM_ShufflePlay10000(benchmark::State& state) {
    Fixture& f = Files();
    f.Open(ShuffleCount);
    f.set.launcher.started.clear();
    for (auto _ : state)
        mainWindow()->onShufflePlayClicked();
    if (static_cast<benchmark::IterationCount>(f.set.launcher.started.size()) !=
            state.iterations() ||
        partOf<QProgressBar>(mainWindow(), "playlistGauge")->value() != ShuffleCount)
        state.SkipWithError("Shuffle Play did not finish");
    state.SetItemsProcessed(state.iterations() * ShuffleCount);
}

// Writing the same 10,000 lines, in playlist order, without shuffling.
void BM_WriteFile10000(benchmark::State& state) {
    Fixture& f = Files();
    const std::string text = readWholeFile(f.PlaylistOf(ShuffleCount));
    const std::string target = f.music.filePath("written.m3u").toStdString();
    for (auto _ : state)
        writeWholeFile(target, text);
    state.SetItemsProcessed(state.iterations() * ShuffleCount);
}

// The shuffle alone: a fresh engine and the order of 10,000 entries.
void BM_ShuffleOrder10000(benchmark::State& state) {
    for (auto _ : state) {
        std::mt19937_64 engine = freshShuffleEngine();
        benchmark::DoNotOptimize(shuffledOrder(ShuffleCount, engine));
    }
    state.SetItemsProcessed(state.iterations() * ShuffleCount);
}

// What Shuffle Play cannot do without: each entry's file looked up once, its line kept, and
// the 10,000 lines written as one M3U file. The order is left as it is; the shuffle alone is
// measured above.
void BM_StatAndWrite10000(benchmark::State& state) {
    Fixture& f = Files();
    const std::string target = f.music.filePath("floor.m3u").toStdString();
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(ShuffleCount);
        for (int i = 0; i < ShuffleCount; ++i) {
            const std::string& path = f.files[static_cast<std::size_t>(i % OpenCount)];
            struct stat info {};
            if (::stat(path.c_str(), &info) == 0)
                lines.push_back(path);
            else
                lines.emplace_back();
        }
        writeWholeFile(target, formatM3u(lines));
    }
    if (parseM3u(readWholeFile(target)).size() != static_cast<std::size_t>(ShuffleCount))
        state.SkipWithError("the floor wrote a wrong file");
    state.SetItemsProcessed(state.iterations() * ShuffleCount);
}

void BM_ParseHugeLine(benchmark::State& state) {
    const std::string bytes = Fixture::HugeLine() + "\r\n";
    std::size_t entries = 0;
    for (auto _ : state)
        entries = parseM3u(bytes).size();
    if (entries != 1)
        state.SkipWithError("the parse gave a wrong playlist");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The line's bytes copied once into a string of their own.
void BM_CopyHugeLine(benchmark::State& state) {
    const std::string bytes = Fixture::HugeLine() + "\r\n";
    for (auto _ : state) {
        std::string line(bytes.data(), bytes.size() - 2);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_OpenHugeLine(benchmark::State& state) {
    Fixture& f = Files();
    bool right = true;
    for (auto _ : state)
        right = f.OpenHugeLine() && right;
    if (!right)
        state.SkipWithError("Open did not leave the line out with a short message");
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(HugeLineSize));
}

void BM_ReadHugeLine(benchmark::State& state) {
    Fixture& f = Files();
    for (auto _ : state)
        benchmark::DoNotOptimize(readWholeFile(f.HugeLinePlaylist()).size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(HugeLineSize));
}

} // namespace

BENCHMARK(BM_OpenPlaylist1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareOpenReadClose1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAs1000)->Unit(benchmark::kMillisecond);
// Shuffle Play and its floor are mostly system calls, whose cost moves between runs; five runs of
// each give the medians their ratio is taken from.
BENCHMARK(BM_ShufflePlay10000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteFile10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShuffleOrder10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatAndWrite10000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ParseHugeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyHugeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHugeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHugeLine)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_OpenPlaylist1000", "BM_BareOpenReadClose1000", 5);
    reporter.printRatio("BM_ShufflePlay10000", "BM_StatAndWrite10000", 1.5);
    reporter.printRatio("BM_ParseHugeLine", "BM_CopyHugeLine", 3);
    reporter.printRatio("BM_OpenHugeLine", "BM_ReadHugeLine", 5);
    benchmark::Shutdown();
    Files().set.windowSet.reset(); // the windows go before the application
    return 0;
}
