#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/Threads.h"

namespace platform {

namespace {
constexpr Uint16 kBufferFrames = 512;
}  // namespace

SdlAudioDevice::SdlAudioDevice(int sampleRate, SoundMixer& mixer,
                               std::chrono::milliseconds closeWhenSilentFor)
    : rate_(sampleRate), mixer_(mixer), closeWhenSilentFor_(closeWhenSilentFor) {
    if constexpr (kHasThreads) watcher_ = std::thread([this] { watch(); });
}

SdlAudioDevice::~SdlAudioDevice() {
    if (watcher_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            quitting_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }
    closeLocked();  // the watcher is gone: nothing else touches the device now
}

bool SdlAudioDevice::use(const std::function<void()>& action) {
    {
        std::lock_guard lock(mutex_);
        if (!openLocked()) return false;
        action();
        lastBusy_ = std::chrono::steady_clock::now();
    }
    wake_.notify_all();
    return true;
}

bool SdlAudioDevice::isOpen() const {
    std::lock_guard lock(mutex_);
    return device_ != 0;
}

bool SdlAudioDevice::openLocked() {
    if (device_ != 0) return true;
    if (failed_) return false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return false;  // not started (yet): silent now
    // SDL's dummy driver takes samples and drops them: nobody hears it, so it counts as
    // no device, and no sound is made for it.
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::string_view(driver) == "dummy") {
        failed_ = true;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = fill;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants, and the game's
    // sounds are made at exactly this rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        failed_ = true;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::closeLocked() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // returns once the audio thread has stopped
    device_ = 0;
}

void SdlAudioDevice::watch() {
    // Looks a few times within the silence it waits for.
    const auto every = std::max(std::chrono::milliseconds(10), closeWhenSilentFor_ / 4);
    std::unique_lock lock(mutex_);
    while (!quitting_) {
        if (device_ == 0) {
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, every);
        if (device_ == 0 || quitting_) continue;
        const auto now = std::chrono::steady_clock::now();
        if (mixer_.busy()) {
            lastBusy_ = now;
        } else if (now - lastBusy_ >= closeWhenSilentFor_) {
            closeLocked();
        }
    }
}

void SdlAudioDevice::fill(void* mixer, Uint8* stream, int length) {
    // Mono 16-bit, as the device was opened: SDL converts from there.
    static_cast<SoundMixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(stream),
                                          static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

}  // namespace platform
