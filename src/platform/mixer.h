#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The output's volume and mute as they stand: each channel's level and switch of the mixer's
// elements, in the mixer's own units, so that putting them back gives exactly what was there.
struct MixerLevels {
    struct Channel {
        std::string element; // "PCM", "Master"
        int channel = 0;     // the mixer's number for the channel: 0 front left, 1 front right
        std::optional<long> level;
        std::optional<bool> on; // the playback switch: false is muted; none without a switch
        friend bool operator==(const Channel&, const Channel&) = default;
    };
    std::vector<Channel> channels;
    friend bool operator==(const MixerLevels&, const MixerLevels&) = default;
};

// The system's output volume.
class Mixer {
  public:
    virtual ~Mixer() = default;
    // Low 16 bits: left channel, high 16 bits: right channel, each 0..65535.
    // A mixer that cannot be reached is silently ignored.
    virtual void setVolume(std::uint32_t volume) = 0;
    // Switches the output on when it is muted, so that an alarm is heard.
    virtual void unmute() = 0;
    // The volume and mute that setVolume and unmute change, as they stand now; nothing when
    // the mixer cannot be reached.
    virtual std::optional<MixerLevels> levels() const = 0;
    // Puts the volume and mute back as `levels` holds them.
    virtual void restore(const MixerLevels& levels) = 0;
};
