#pragma once

#include "platform/mixer.h"

// The element's level for a 16-bit channel value: min + v * (max - min) / 65535.
long channelLevel(std::uint16_t value, long min, long max);

// Output volume through the ALSA simple mixer of the "default" card: the
// element "PCM" when it exists, else "Master", left and right set separately.
// No card or no such element: nothing happens and nothing is reported.
// Unmuting turns on the playback switch of that element and of "Master": on
// many cards "PCM" has no switch and the mute sits on "Master". The levels
// read and restored are those of both elements. Under PulseAudio or PipeWire
// the "default" card is their ALSA plugin, whose "Master" is the default sink.
class AlsaMixer : public Mixer {
  public:
    void setVolume(std::uint32_t volume) override;
    void unmute() override;
    std::optional<MixerLevels> levels() const override;
    void restore(const MixerLevels& levels) override;
};
