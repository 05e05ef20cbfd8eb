#pragma once

#include <cstdint>

// The system's output volume.
class Mixer {
  public:
    virtual ~Mixer() = default;
    // Low 16 bits: left channel, high 16 bits: right channel, each 0..65535.
    // A mixer that cannot be reached is silently ignored.
    virtual void setVolume(std::uint32_t volume) = 0;
    // Switches the output on when it is muted, so that an alarm is heard.
    virtual void unmute() = 0;
};
