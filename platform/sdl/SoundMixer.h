#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sdl/SdlMusicChannel.h"
#include "platform/sdl/SoftLimiter.h"

namespace platform {

// An effect's samples, mono 16-bit, shared by the effect and the voices playing it.
using EffectSamples = std::shared_ptr<const std::vector<std::int16_t>>;

// Mixes the sound the audio device asks for: the music channel and up to kVoices effects
// at once. The sum is taken down by kHeadroom, so that an effect over the music stays
// clear of full scale, and goes through a soft limiter, so that no pile-up of sounds
// ever clips. A voice keeps its samples alive, so an effect replaced while it plays is
// never read after it is freed.
class SoundMixer {
  public:
    static constexpr std::size_t kVoices = 16;
    static constexpr float kHeadroom = 0.7f;  // about -3 dB
    // An effect giving way or stopped fades out over this long, so that it does not click.
    static constexpr double kGiveWayMs = 5;

    SoundMixer(SdlMusicChannel& music, int sampleRate);

    // Starts the samples on a voice; false, and nothing plays, when there is nothing to
    // play. With every voice busy, the effect started longest ago gives way to it.
    bool play(EffectSamples samples);
    // Fades out every voice playing these samples.
    void stop(const EffectSamples& samples);
    // Whether an effect or the music still sounds.
    bool busy() const;

    // Writes the next frames into `out`. Runs on the audio thread, one call at a time.
    void mix(std::span<std::int16_t> out);

  private:
    struct Voice {
        // Kept once played through or stopped, so that the audio thread never frees
        // samples: the next play on this voice lets them go.
        EffectSamples samples;
        std::size_t next = 0;
        std::uint64_t order = 0;  // when it was started, counting plays
        float gain = 1;
        bool givingWay = false;  // fading out, its gain falling a step a frame
        bool sounding() const { return samples && next < samples->size(); }
    };
    // Room for a few voices to fade out while as many new ones start.
    static constexpr std::size_t kGivingWayAtOnce = 4;

    // The voice a new play takes, the oldest effect set giving way first if need be.
    // With the mutex held.
    Voice* voiceFor();

    SdlMusicChannel& music_;
    const float giveWayStep_;
    mutable std::mutex mutex_;  // the voices, between the game's calls and the audio thread
    std::array<Voice, kVoices + kGivingWayAtOnce> voices_;
    std::uint64_t plays_ = 0;
    std::vector<float> sum_;  // used on the audio thread only, as is the limiter
    SoftLimiter limiter_;
};

}  // namespace platform
