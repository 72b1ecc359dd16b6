#include "platform/sdl/SoundMixer.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr std::size_t kRoomFrames = 4096;
}  // namespace

SoundMixer::SoundMixer(SdlMusicChannel& music) : music_(music) {
    // Room for the device's blocks, so the audio thread does not allocate as it plays.
    sum_.reserve(kRoomFrames);
}

bool SoundMixer::play(EffectSamples samples) {
    if (!samples || samples->empty()) return false;
    std::lock_guard lock(mutex_);
    const auto free = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return !voice.sounding(); });
    if (free == voices_.end()) return false;
    *free = Voice{std::move(samples), 0};
    return true;
}

void SoundMixer::stop(const EffectSamples& samples) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.samples == samples) voice = {};
    }
}

bool SoundMixer::busy() const {
    {
        std::lock_guard lock(mutex_);
        if (std::any_of(voices_.begin(), voices_.end(),
                        [](const Voice& voice) { return voice.sounding(); })) {
            return true;
        }
    }
    return music_.busy();
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    music_.mix(out);
    sum_.assign(out.begin(), out.end());
    {
        std::lock_guard lock(mutex_);
        for (Voice& voice : voices_) {
            if (!voice.sounding()) continue;
            const std::vector<std::int16_t>& samples = *voice.samples;
            const std::size_t frames = std::min(samples.size() - voice.next, sum_.size());
            for (std::size_t i = 0; i < frames; ++i) sum_[i] += samples[voice.next + i];
            voice.next += frames;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(sum_[i], std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max()));
    }
}

}  // namespace platform
