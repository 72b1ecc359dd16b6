#include "platform/sdl/SdlEffects.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// Plays of one effect asked for before it was made that still start together.
constexpr int kMostPlaysAtOnce = 2;
}  // namespace

SdlEffects::SdlEffects(int sampleRate, SdlMixerDevice& device)
    : rate_(sampleRate), device_(device), maker_([this] { make(); }) {}

SdlEffects::~SdlEffects() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    maker_.join();
    // No channel may go on reading samples that are about to be freed.
    device_.ifOpen([] { Mix_HaltChannel(-1); });
}

void SdlEffects::load(const std::string& name, PcmRecipe recipe) {
    std::lock_guard lock(mutex_);
    auto it = effects_.find(name);
    if (it != effects_.end()) {
        Effect& old = *it->second;
        old.playsWaiting = 0;
        device_.ifOpen([&] {
            for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
                if (Mix_GetChunk(channel) == &old.chunk) Mix_HaltChannel(channel);
            }
        });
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
    if (effect.state == Effect::State::Waiting) {
        effect.state = Effect::State::Queued;
        toMake_.push_back(it->second);
        wake_.notify_all();
    }
}

void SdlEffects::playLocked(Effect& effect, int times) {
    if (effect.chunk.alen == 0) return;
    device_.use([&] {
        for (int i = 0; i < std::min(times, kMostPlaysAtOnce); ++i) {
            Mix_PlayChannel(-1, &effect.chunk, 0);
        }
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
        Pcm pcm = effect->recipe ? effect->recipe(rate_) : Pcm{};
        lock.lock();

        if (pcm.sampleRate == rate_) effect->samples = std::move(pcm.samples);
        effect->chunk.abuf = reinterpret_cast<Uint8*>(effect->samples.data());
        effect->chunk.alen = static_cast<Uint32>(effect->samples.size() * sizeof(std::int16_t));
        effect->chunk.volume = MIX_MAX_VOLUME;
        effect->state = Effect::State::Made;
        playLocked(*effect, std::exchange(effect->playsWaiting, 0));
    }
}

}  // namespace platform
