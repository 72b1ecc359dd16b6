#include "platform/sdl/SdlEffects.h"

#include <algorithm>
#include <utility>

#include "platform/Threads.h"

namespace platform {

namespace {
// Plays of one effect asked for before it was made that still start together.
constexpr int kMostPlaysAtOnce = 2;
}  // namespace

SdlEffects::SdlEffects(int sampleRate, SdlAudioDevice& device, SoundMixer& mixer)
    : rate_(sampleRate), device_(device), mixer_(mixer) {
    if constexpr (kHasThreads) maker_ = std::thread([this] { make(); });
}

SdlEffects::~SdlEffects() {
    if (!maker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    maker_.join();
}

void SdlEffects::load(const std::string& name, PcmRecipe recipe) {
    std::lock_guard lock(mutex_);
    auto it = effects_.find(name);
    if (it != effects_.end()) {
        Effect& old = *it->second;
        old.playsWaiting = 0;
        if (old.samples) mixer_.stop(old.samples);
    }
    effects_[name] = std::make_shared<Effect>(std::move(recipe));
}

void SdlEffects::play(const std::string& name) {
    auto it = effects_.find(name);
    if (it == effects_.end() || !device_.use([] {})) return;
    std::lock_guard lock(mutex_);
    Effect& effect = *it->second;
    if (effect.state == Effect::State::Made) {
        playLocked(effect, 1);
        return;
    }
    ++effect.playsWaiting;
    if constexpr (!kHasThreads) {
        // No thread to make it on: made now, on the game's thread.
        finish(effect, makePcm(effect));
        return;
    }
    if (effect.state == Effect::State::Waiting) {
        effect.state = Effect::State::Queued;
        toMake_.push_back(it->second);
        wake_.notify_all();
    }
}

void SdlEffects::playLocked(Effect& effect, int times) {
    device_.use([&] {
        // The play of an empty effect is dropped; with every voice busy the oldest gives way.
        for (int i = 0; i < std::min(times, kMostPlaysAtOnce); ++i) mixer_.play(effect.samples);
    });
}

void SdlEffects::make() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stopping_ || !toMake_.empty(); });
        if (stopping_) return;
        const std::shared_ptr<Effect> effect = std::move(toMake_.front());
        toMake_.pop_front();

        lock.unlock();
        Pcm pcm = makePcm(*effect);
        lock.lock();
        finish(*effect, std::move(pcm));
    }
}

Pcm SdlEffects::makePcm(const Effect& effect) const {
    Pcm pcm = effect.recipe ? effect.recipe(rate_) : Pcm{};
    // Samples at another rate would play at the wrong pitch: such an effect stays silent.
    if (pcm.sampleRate != rate_) pcm.samples.clear();
    return pcm;
}

void SdlEffects::finish(Effect& effect, Pcm pcm) {
    effect.samples = std::make_shared<const std::vector<std::int16_t>>(std::move(pcm.samples));
    effect.state = Effect::State::Made;
    playLocked(effect, std::exchange(effect.playsWaiting, 0));
}

}  // namespace platform
