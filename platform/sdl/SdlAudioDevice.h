#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/sdl/SoundMixer.h"

namespace platform {

// SDL's audio device, mono 16-bit at one sample rate, filled by the mixer. It opens when
// a sound is first played and closes after a few seconds of silence: an open device
// wakes the audio thread for every buffer even when all it mixes is silence, which a
// still menu must not pay for. A watcher thread, asleep while the device is closed, does
// the closing (closing waits for the audio thread, too long for the game's thread).
// Without an audio device, or with SDL's dummy driver, which plays to nobody, the first
// opening fails and the device stays closed for good; while SDL's audio subsystem is
// not started (the device never starts it: SdlSystems does, on the main thread) every
// opening fails.
// A build without threads has no watcher: once open, the device stays open, as a
// browser needs (a sound started outside a touch may stay silent on a phone).
class SdlAudioDevice {
  public:
    SdlAudioDevice(int sampleRate, SoundMixer& mixer, std::chrono::milliseconds closeWhenSilentFor);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Runs `action` with the device open, opening it first; returns false, without
    // running it, when there is no device. The device cannot close while it runs.
    bool use(const std::function<void()>& action);
    bool isOpen() const;

  private:
    bool openLocked();
    void closeLocked();
    void watch();
    // The device's callback; `mixer` is the SoundMixer. Runs on the audio thread.
    static void SDLCALL fill(void* mixer, Uint8* stream, int length);

    const int rate_;
    SoundMixer& mixer_;
    const std::chrono::milliseconds closeWhenSilentFor_;
    mutable std::mutex mutex_;  // every call into SDL's audio
    std::condition_variable wake_;
    SDL_AudioDeviceID device_ = 0;  // 0 while closed
    bool failed_ = false;
    bool quitting_ = false;
    std::chrono::steady_clock::time_point lastBusy_;
    std::thread watcher_;  // none in a build without threads
};

}  // namespace platform
