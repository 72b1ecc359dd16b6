#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Audio.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SoundMixer.h"

namespace platform {

// The effects. Each is made from its recipe on its first play, on a thread of its
// own so the game's frames never wait for it, and kept; the plays asked for while it
// is being made start the moment it is ready, a few ms late. A build without threads
// makes it there and then, on the game's thread. Effects never played
// cost no memory. Replacing an effect silences the plays of the old one.
class SdlEffects {
  public:
    SdlEffects(int sampleRate, SdlAudioDevice& device, SoundMixer& mixer);
    ~SdlEffects();
    SdlEffects(const SdlEffects&) = delete;
    SdlEffects& operator=(const SdlEffects&) = delete;

    void load(const std::string& name, PcmRecipe recipe);
    void play(const std::string& name);

  private:
    struct Effect {
        explicit Effect(PcmRecipe r) : recipe(std::move(r)) {}
        const PcmRecipe recipe;
        // The rest is guarded by `mutex_`.
        enum class State { Waiting, Queued, Made } state = State::Waiting;
        int playsWaiting = 0;
        EffectSamples samples;  // once made
    };
    void playLocked(Effect& effect, int times);
    // The maker thread's loop.
    void make();
    Pcm makePcm(const Effect& effect) const;
    // Keeps the samples made and starts the plays that waited for them; under `mutex_`.
    void finish(Effect& effect, Pcm pcm);

    const int rate_;
    SdlAudioDevice& device_;
    SoundMixer& mixer_;
    std::map<std::string, std::shared_ptr<Effect>> effects_;  // the game's thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Effect>> toMake_;
    bool stopping_ = false;
    std::thread maker_;  // none in a build without threads
};

}  // namespace platform
