#pragma once

// Reveillo's own alarm tone, sounded when the player cannot be relied on to
// wake the user.
class AlarmTone {
  public:
    virtual ~AlarmTone() = default;
    // Starts the tone unless it sounds already; returns at once. Without a
    // sound output nothing is heard and nothing is reported.
    virtual void start() = 0;
    // Silences the tone within a fraction of a second; nothing when silent.
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};
