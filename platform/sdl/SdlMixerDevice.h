#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/sdl/SdlMusicChannel.h"

namespace platform {

// SDL_mixer's device, mono 16-bit at one sample rate. It opens when a sound is first
// played and closes after a few seconds of silence: an open device wakes the audio
// thread for every buffer even when all it mixes is silence, which a still menu must
// not pay for. A watcher thread, asleep while the device is closed, does the closing
// (closing waits for the audio thread, too long for the game's thread). Without an
// audio device the first opening fails and the device stays closed for good.
class SdlMixerDevice {
  public:
    SdlMixerDevice(int sampleRate, SdlMusicChannel& music,
                   std::chrono::milliseconds closeWhenSilentFor);
    ~SdlMixerDevice();
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    // Runs `action` with the device open, opening it first; returns false, without
    // running it, when there is no device.
    bool use(const std::function<void()>& action);
    // Runs `action` only if the device is open.
    void ifOpen(const std::function<void()>& action);
    bool isOpen() const;

  private:
    bool openLocked();
    void closeLocked();
    void watch();

    const int rate_;
    SdlMusicChannel& music_;
    const std::chrono::milliseconds closeWhenSilentFor_;
    mutable std::mutex mutex_;  // every call into SDL_mixer but the music hook's
    std::condition_variable wake_;
    bool open_ = false;
    bool failed_ = false;
    bool subsystemUp_ = false;
    bool quitting_ = false;
    std::chrono::steady_clock::time_point lastBusy_;
    std::thread watcher_;
};

}  // namespace platform
