#include "platform/alsa_alarm_tone.h"

#include "core/beep_pattern.h"

#include <alsa/asoundlib.h>
#include <chrono>
#include <vector>

namespace {

constexpr unsigned kRate = 48000;
constexpr unsigned kBufferMicroseconds = 250000;
constexpr double kBufferSeconds = kBufferMicroseconds / 1e6;
// Samples handed over per write: Stop waits for at most one such write.
constexpr std::size_t kChunkFrames = kRate / 20;

// A missing sound card is not to be reported, so ALSA's own complaints on
// stderr are dropped while the device is opened.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The PCM opened for 16-bit mono at kRate with a short buffer, or null.
snd_pcm_t* openPcm(const std::string& device) {
    const snd_lib_error_handler_t previous = snd_lib_error;
    snd_lib_error_set_handler(quiet);
    snd_pcm_t* pcm = nullptr;
    // Opened without blocking, so a busy device cannot hold up the caller.
    if (snd_pcm_open(&pcm, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
    } else if (snd_pcm_nonblock(pcm, 0) < 0 ||
               snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                  kRate, 1, kBufferMicroseconds) < 0) {
        snd_pcm_close(pcm);
        pcm = nullptr;
    }
    snd_lib_error_set_handler(previous);
    return pcm;
}

// The next kChunkFrames samples of the looped pattern from `position` on.
std::vector<std::int16_t> nextChunk(const std::vector<std::int16_t>& pattern,
                                    std::size_t position) {
    std::vector<std::int16_t> chunk(kChunkFrames);
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = pattern[(position + i) % pattern.size()];
    return chunk;
}

} // namespace

AlsaAlarmTone::AlsaAlarmTone(std::string device) : device_(std::move(device)) {}

AlsaAlarmTone::~AlsaAlarmTone() {
    stop();
}

void AlsaAlarmTone::start() {
    if (playing())
        return;
    if (thread_.joinable())
        thread_.join(); // a tone that ended on a device error
    snd_pcm_t* pcm = openPcm(device_);
    if (pcm == nullptr)
        return;
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = false;
        running_ = true;
    }
    thread_ = std::thread([this, pcm] { play(pcm); });
}

void AlsaAlarmTone::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool AlsaAlarmTone::playing() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void AlsaAlarmTone::play(snd_pcm_t* pcm) {
    const std::vector<std::int16_t> pattern = beepPattern(kRate);
    const auto begin = std::chrono::steady_clock::now();
    std::size_t position = 0;
    std::uint64_t written = 0;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stopRequested_)
                break;
        }
        const std::vector<std::int16_t> chunk = nextChunk(pattern, position);
        snd_pcm_sframes_t frames = snd_pcm_writei(pcm, chunk.data(), chunk.size());
        if (frames < 0) {
            if (snd_pcm_recover(pcm, static_cast<int>(frames), 1) < 0)
                break; // the device went away
            continue;
        }
        position = (position + static_cast<std::size_t>(frames)) % pattern.size();
        written += static_cast<std::uint64_t>(frames);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        const double ahead = static_cast<double>(written) / kRate - elapsed.count();
        if (ahead > kBufferSeconds && !waitUnlessStopped(ahead - kBufferSeconds))
            break;
    }
    snd_pcm_drop(pcm);
    snd_pcm_close(pcm);
    std::lock_guard lock(mutex_);
    running_ = false;
}

bool AlsaAlarmTone::waitUnlessStopped(double seconds) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds),
                              [this] { return stopRequested_; });
}
