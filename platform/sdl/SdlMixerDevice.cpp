/*
 * Opens the audio device on demand and closes it again after a stretch of silence. use opens it,
 * runs the caller's action and notes the time in lastBusy_, while a watcher thread compares that
 * time with the clock and closes the device. mutex_ guards the flags and the device across both
 * threads, and the methods ending in Locked expect it to be held.
 */
#include "platform/sdl/SdlMixerDevice.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
constexpr int kMixChannels = 16;
constexpr int kBufferFrames = 512;
}  // namespace

// watcher_ is declared last in the class, so the mutex and flags that watch reads exist before its
// thread starts.
SdlMixerDevice::SdlMixerDevice(int sampleRate, SdlMusicChannel& music,
                               std::chrono::milliseconds closeWhenSilentFor)
    : rate_(sampleRate),
      music_(music),
      closeWhenSilentFor_(closeWhenSilentFor),
      watcher_([this] { watch(); }) {}

SdlMixerDevice::~SdlMixerDevice() {
    {
        std::lock_guard lock(mutex_);
        quitting_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    closeLocked();  // the watcher is gone: nothing else touches the device now
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerDevice::use(const std::function<void()>& action) {
    {
        std::lock_guard lock(mutex_);
        if (!openLocked()) return false;
        // Runs with mutex_ held, so the action must not call back into this class: the mutex is
        // not recursive.
        action();
        lastBusy_ = std::chrono::steady_clock::now();
    }
    // While the device is closed the watcher waits with no time limit, so it has to be told of an
    // opening.
    wake_.notify_all();
    return true;
}

void SdlMixerDevice::ifOpen(const std::function<void()>& action) {
    std::lock_guard lock(mutex_);
    if (open_) action();
}

bool SdlMixerDevice::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool SdlMixerDevice::openLocked() {
    if (open_) return true;
    if (failed_) return false;
    if (!subsystemUp_) subsystemUp_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No changes allowed: SDL converts to whatever the hardware wants, and the game's
    // sounds are made at exactly this rate.
    if (!subsystemUp_ ||
        Mix_OpenAudioDevice(rate_, AUDIO_S16SYS, 1, kBufferFrames, nullptr, 0) != 0) {
        failed_ = true;
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    Mix_HookMusic(SdlMusicChannel::mix, &music_);
    open_ = true;
    return true;
}

void SdlMixerDevice::closeLocked() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    open_ = false;
}

void SdlMixerDevice::watch() {
    // Looks a few times within the silence it waits for.
    const auto every = std::max(std::chrono::milliseconds(10), closeWhenSilentFor_ / 4);
    std::unique_lock lock(mutex_);
    while (!quitting_) {
        if (!open_) {
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, every);
        // The lock was released during the wait, so both flags may have changed.
        if (!open_ || quitting_) continue;
        const auto now = std::chrono::steady_clock::now();
        if (Mix_Playing(-1) > 0 || music_.busy()) {
            lastBusy_ = now;
        } else if (now - lastBusy_ >= closeWhenSilentFor_) {
            closeLocked();
        }
    }
}

}  // namespace platform
