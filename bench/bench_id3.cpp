// Cost of probing an MP3 file for the playlist (readMp3Info, then readTag) against the bare
// minimum of system calls any probe needs: open, read the 3 header bytes, read the 128 tag bytes
// at the end, close. Both run over the same directory of 1,000 small tagged files.
#include "core/id3v1.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FileCount = 1000;
constexpr std::size_t AudioSize = 16000; // one second at 128 kbit/s
constexpr off_t FileSize = AudioSize + 129;

std::string TagBytes() {
    std::string block = "TAG";
    for (const char* text : {"Title", "Artist", "Album"}) {
        block += std::string(text) + std::string(30 - std::char_traits<char>::length(text), ' ');
    }
    block += "2001" + std::string(30, ' ') + '\x11';
    return '\x1A' + block;
}

// A temporary directory of tagged files that starts with FF FB 90, removed at exit.
class Corpus {
  public:
    Corpus() {
        char pattern[] = "/tmp/bench_id3_XXXXXX";
        Dir = ::mkdtemp(pattern);
        std::string audio(AudioSize, '\x55');
        audio.replace(0, 3, "\xFF\xFB\x90");
        const std::string tag = TagBytes();
        for (int i = 0; i < FileCount; ++i) {
            Files.push_back((Dir / ("track" + std::to_string(i) + ".mp3")).string());
            std::ofstream(Files.back(), std::ios::binary) << audio << tag;
        }
    }
    ~Corpus() { std::filesystem::remove_all(Dir); }

    std::filesystem::path Dir;
    std::vector<std::string> Files;
};

const Corpus& Files() {
    static const Corpus corpus;
    return corpus;
}

void BM_ReadMp3InfoAndReadTag(benchmark::State& state) {
    const auto& files = Files().Files;
    Mp3Info info;
    std::optional<Id3v1Tag> tag;
    for (auto _ : state) {
        for (const auto& name : files) {
            info = readMp3Info(name);
            tag = readTag(name);
            benchmark::DoNotOptimize(tag);
        }
    }
    if (info.duration != 1 || !tag || tag->title != "Title") {
        state.SkipWithError("the probe gave a wrong answer");
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}

void BM_BareOpenReadPreadClose(benchmark::State& state) {
    const auto& files = Files().Files;
    std::array<unsigned char, 128> block{};
    std::array<unsigned char, 3> header{};
    for (auto _ : state) {
        for (const auto& name : files) {
            const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
            benchmark::DoNotOptimize(::read(fd, header.data(), header.size()));
            benchmark::DoNotOptimize(::pread(fd, block.data(), block.size(), FileSize - 128));
            ::close(fd);
        }
    }
    if (header[0] != 0xFF || block[0] != 'T') {
        state.SkipWithError("the bare reads gave a wrong answer");
    }
    state.SetItemsProcessed(state.iterations() * FileCount);
}

} // namespace

BENCHMARK(BM_ReadMp3InfoAndReadTag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareOpenReadPreadClose)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ReadMp3InfoAndReadTag", "BM_BareOpenReadPreadClose", 3);
    benchmark::Shutdown();
    return 0;
}
