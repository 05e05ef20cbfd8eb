/*
 * Sets, unmutes, reads and restores playback levels on the default ALSA card's simple mixer. Each
 * public AlsaMixer method opens the mixer afresh and closes it before returning, so no handle
 * outlives a call, and ALSA's error output is dropped meanwhile. When the mixer cannot be opened,
 * every element lookup gives null, so the changing methods do nothing and levels() returns
 * nothing. To put the user's settings back, a caller takes levels() before setVolume() or unmute()
 * and later hands the result to restore().
 */
#include "platform/alsa_mixer.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <vector>

namespace {

// ALSA reports its failures on stderr by default; a missing mixer is not to
// be reported, so its messages are dropped while the mixer is in use.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// The error handler is global to the library, so the previous one is saved and put back. Declare
// this before the mixer: destruction runs in reverse, which keeps the closing of the mixer quiet
// too.
class QuietAlsaErrors {
  public:
    QuietAlsaErrors() : previous_(snd_lib_error) { snd_lib_error_set_handler(quiet); }
    ~QuietAlsaErrors() { snd_lib_error_set_handler(previous_); }
    QuietAlsaErrors(const QuietAlsaErrors&) = delete;
    QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

  private:
    snd_lib_error_handler_t previous_;
};

// The simple mixer of the "default" card, closed when it goes out of scope.
class DefaultCardMixer {
  public:
    DefaultCardMixer() {
        if (snd_mixer_open(&handle_, 0) < 0) {
            handle_ = nullptr;
            return;
        }
        // Attach, register and load must run in this order, as loading fills in the elements that
        // find() searches. On failure the handle is closed and nulled, so the destructor does not
        // close it again.
        if (snd_mixer_attach(handle_, "default") < 0 ||
            snd_mixer_selem_register(handle_, nullptr, nullptr) < 0 ||
            snd_mixer_load(handle_) < 0) {
            snd_mixer_close(handle_);
            handle_ = nullptr;
        }
    }
    ~DefaultCardMixer() {
        if (handle_ != nullptr) {
            snd_mixer_close(handle_);
        }
    }
    DefaultCardMixer(const DefaultCardMixer&) = delete;
    DefaultCardMixer& operator=(const DefaultCardMixer&) = delete;

    // The element belongs to the mixer handle and must not be used after this object is gone. One
    // without a playback volume counts as absent, which lets setVolume() fall back to "Master".
    snd_mixer_elem_t* find(const char* name) const {
        if (handle_ == nullptr) {
            return nullptr;
        }
        snd_mixer_selem_id_t* id = nullptr;
        snd_mixer_selem_id_alloca(&id);
        snd_mixer_selem_id_set_index(id, 0);
        snd_mixer_selem_id_set_name(id, name);
        snd_mixer_elem_t* element = snd_mixer_find_selem(handle_, id);
        return element != nullptr && snd_mixer_selem_has_playback_volume(element) ? element
                                                                                  : nullptr;
    }

  private:
    snd_mixer_t* handle_ = nullptr;
};

// The elements whose levels the mixer changes, in the order they are put back.
constexpr const char* kElements[] = {"PCM", "Master"};

// A level or switch that cannot be read stays empty, and restore() then leaves that setting alone.
std::vector<MixerLevels::Channel> channelsOf(snd_mixer_elem_t* element, const char* name) {
    std::vector<MixerLevels::Channel> channels;
    const bool hasSwitch = snd_mixer_selem_has_playback_switch(element);
    for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
        const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
        if (!snd_mixer_selem_has_playback_channel(element, id))
            continue;
        MixerLevels::Channel read{name, channel, std::nullopt, std::nullopt};
        long level = 0;
        if (snd_mixer_selem_get_playback_volume(element, id, &level) == 0)
            read.level = level;
        int on = 0;
        if (hasSwitch && snd_mixer_selem_get_playback_switch(element, id, &on) == 0)
            read.on = on != 0;
        channels.push_back(read);
    }
    return channels;
}

// On a multichannel element only the front pair changes; other channels keep their levels.
void setChannels(snd_mixer_elem_t* element, std::uint16_t left, std::uint16_t right) {
    long min = 0;
    long max = 0;
    if (snd_mixer_selem_get_playback_volume_range(element, &min, &max) < 0) {
        return;
    }
    if (snd_mixer_selem_is_playback_mono(element)) {
        // One channel only: it takes the mean of the two.
        const auto mean = static_cast<std::uint16_t>((left + right) / 2);
        snd_mixer_selem_set_playback_volume_all(element, channelLevel(mean, min, max));
        return;
    }
    snd_mixer_selem_set_playback_volume(element, SND_MIXER_SCHN_FRONT_LEFT,
                                        channelLevel(left, min, max));
    snd_mixer_selem_set_playback_volume(element, SND_MIXER_SCHN_FRONT_RIGHT,
                                        channelLevel(right, min, max));
}

} // namespace

// Scales 0..65535 linearly onto min..max, dropping the fraction: 32768 on a range of 0 to 87 gives
// 43, and 65535 gives exactly max. The product is taken in long long because it can exceed a
// 32-bit long.
long channelLevel(std::uint16_t value, long min, long max) {
    const long long span = static_cast<long long>(max) - min;
    return static_cast<long>(min + static_cast<long long>(value) * span / 65535);
}

void AlsaMixer::setVolume(std::uint32_t volume) {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    snd_mixer_elem_t* element = mixer.find("PCM");
    if (element == nullptr) {
        element = mixer.find("Master");
    }
    if (element != nullptr) {
        // The left level is in the low half: 0x4E20C350 gives left 50000 and right 20000.
        setChannels(element, static_cast<std::uint16_t>(volume & 0xFFFF),
                    static_cast<std::uint16_t>(volume >> 16));
    }
}

// Both elements are switched on, since either one being off can silence the output.
void AlsaMixer::unmute() {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    for (const char* name : kElements) {
        snd_mixer_elem_t* element = mixer.find(name);
        if (element != nullptr && snd_mixer_selem_has_playback_switch(element)) {
            snd_mixer_selem_set_playback_switch_all(element, 1);
        }
    }
}

std::optional<MixerLevels> AlsaMixer::levels() const {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    MixerLevels levels;
    for (const char* name : kElements) {
        if (snd_mixer_elem_t* element = mixer.find(name)) {
            const std::vector<MixerLevels::Channel> channels = channelsOf(element, name);
            levels.channels.insert(levels.channels.end(), channels.begin(), channels.end());
        }
    }
    if (levels.channels.empty())
        return std::nullopt;
    return levels;
}

// Elements are looked up again by name, and one that has since disappeared is skipped. A saved
// level of 80000 on a range of 0 to 65536 is set as 65536.
void AlsaMixer::restore(const MixerLevels& levels) {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    for (const MixerLevels::Channel& channel : levels.channels) {
        snd_mixer_elem_t* element = mixer.find(channel.element.c_str());
        if (element == nullptr)
            continue;
        const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel.channel);
        long min = 0;
        long max = 0;
        // PulseAudio's plugin reads a sink raised above 100 % beyond the range it
        // takes; the nearest level it takes is the closest to the user's.
        if (channel.level && snd_mixer_selem_get_playback_volume_range(element, &min, &max) == 0)
            snd_mixer_selem_set_playback_volume(element, id, std::clamp(*channel.level, min, max));
        // The switch follows the level, so a channel is not switched on before its level is set.
        if (channel.on && snd_mixer_selem_has_playback_switch(element))
            snd_mixer_selem_set_playback_switch(element, id, *channel.on ? 1 : 0);
    }
}
