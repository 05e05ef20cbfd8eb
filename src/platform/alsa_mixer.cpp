#include "platform/alsa_mixer.h"

#include <alsa/asoundlib.h>
#include <initializer_list>

namespace {

// ALSA reports its failures on stderr by default; a missing mixer is not to
// be reported, so its messages are dropped while the mixer is in use.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

class QuietAlsaErrors {
  public:
    QuietAlsaErrors() : previous_(snd_lib_error) { snd_lib_error_set_handler(Quiet); }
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

    snd_mixer_elem_t* Find(const char* name) const {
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

void SetChannels(snd_mixer_elem_t* element, std::uint16_t left, std::uint16_t right) {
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

long channelLevel(std::uint16_t value, long min, long max) {
    const long long span = static_cast<long long>(max) - min;
    return static_cast<long>(min + static_cast<long long>(value) * span / 65535);
}

void AlsaMixer::setVolume(std::uint32_t volume) {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    snd_mixer_elem_t* element = mixer.Find("PCM");
    if (element == nullptr) {
        element = mixer.Find("Master");
    }
    if (element != nullptr) {
        SetChannels(element, static_cast<std::uint16_t>(volume & 0xFFFF),
                    static_cast<std::uint16_t>(volume >> 16));
    }
}

void AlsaMixer::unmute() {
    QuietAlsaErrors quiet;
    DefaultCardMixer mixer;
    for (const char* name : {"PCM", "Master"}) {
        snd_mixer_elem_t* element = mixer.Find(name);
        if (element != nullptr && snd_mixer_selem_has_playback_switch(element)) {
            snd_mixer_selem_set_playback_switch_all(element, 1);
        }
    }
}
