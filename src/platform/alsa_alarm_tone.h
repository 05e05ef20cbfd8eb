#pragma once

#include "platform/alarm_tone.h"

#include <alsa/asoundlib.h>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The alarm tone through an ALSA PCM ("default" unless told otherwise): a
// thread of its own loops the beep pattern into a buffer of a quarter second,
// so Stop is heard within a second. The thread paces itself by the steady
// clock too, so a PCM that takes samples at any speed (ALSA's null and file
// plugins) gets them in real time.
class AlsaAlarmTone : public AlarmTone {
  public:
    explicit AlsaAlarmTone(std::string device = "default");
    ~AlsaAlarmTone() override;
    AlsaAlarmTone(const AlsaAlarmTone&) = delete;
    AlsaAlarmTone& operator=(const AlsaAlarmTone&) = delete;

    void start() override;
    void stop() override;
    bool playing() const override;

  private:
    // The tone's thread: loops the pattern into the opened PCM until Stop.
    void play(snd_pcm_t* pcm);
    // Waits while the PCM is more than its buffer ahead; false on Stop.
    bool waitUnlessStopped(double seconds);

    std::string device_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopRequested_ = false;
    bool running_ = false;
};
