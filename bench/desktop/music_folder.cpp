#include "music_folder.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

// MPEG-1 Layer III, no CRC, 128 kbit/s, 44.1 kHz, no padding, stereo: 144 * 128000 / 44100
// bytes a frame, 1152 samples each, so 38 frames play for about one second.
constexpr std::array<unsigned char, 4> kFrameHeader = {0xFF, 0xFB, 0x90, 0x00};
constexpr int kFrameBytes = 417;
constexpr int kFrames = 38;
constexpr int kTagBytes = 128;

// "TAG", title 30, artist 30, album 30, year 4, comment 30, genre 1.
std::string id3v1Tag(const std::string& title) {
    std::string tag(kTagBytes, '\0');
    tag.replace(0, 3, "TAG");
    tag.replace(3, title.size(), title);
    tag.replace(33, 11, "Bench Music");
    tag.replace(93, 4, "2024");
    tag[kTagBytes - 1] = 12; // "Other"
    return tag;
}

std::string mp3Bytes(const std::string& title) {
    std::string frame(kFrameBytes, '\0');
    frame.replace(0, kFrameHeader.size(), std::string(kFrameHeader.begin(), kFrameHeader.end()));
    std::string bytes;
    for (int i = 0; i < kFrames; ++i)
        bytes += frame;
    return bytes + id3v1Tag(title);
}

} // namespace

void writeMusicFolder(const std::string& folder, int count) {
    if (::mkdir(folder.c_str(), 0700) != 0)
        throw std::runtime_error("cannot create " + folder);
    for (int i = 1; i <= count; ++i) {
        char title[32]; // room for any int, so the name is never cut
        std::snprintf(title, sizeof title, "Track %02d", i);
        std::ofstream file(folder + "/" + title + ".mp3", std::ios::binary);
        file << mp3Bytes(title);
        if (!file)
            throw std::runtime_error("cannot write " + folder + "/" + title + ".mp3");
    }
}
