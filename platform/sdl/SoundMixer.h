#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sdl/SdlMusicChannel.h"

namespace platform {

// An effect's samples, mono 16-bit, shared by the effect and the voices playing it.
using EffectSamples = std::shared_ptr<const std::vector<std::int16_t>>;

// Mixes the sound the audio device asks for: the music channel and up to kVoices effects
// at once, each at full level, summed and clamped to 16 bits. A voice keeps its samples
// alive, so an effect replaced or dropped while it plays is never read after it is freed.
class SoundMixer {
  public:
    static constexpr std::size_t kVoices = 16;

    explicit SoundMixer(SdlMusicChannel& music);

    // Starts the samples on a free voice; false, and nothing plays, when every voice is
    // busy or there is nothing to play.
    bool play(EffectSamples samples);
    // Silences every voice playing these samples.
    void stop(const EffectSamples& samples);
    // Whether an effect or the music still sounds.
    bool busy() const;

    // Writes the next frames into `out`. Runs on the audio thread, one call at a time.
    void mix(std::span<std::int16_t> out);

  private:
    struct Voice {
        // Kept once played through, so that the audio thread never frees samples: the
        // next play on this voice or a stop lets them go.
        EffectSamples samples;
        std::size_t next = 0;
        bool sounding() const { return samples && next < samples->size(); }
    };

    SdlMusicChannel& music_;
    mutable std::mutex mutex_;  // the voices, between the game's calls and the audio thread
    std::array<Voice, kVoices> voices_;
    std::vector<std::int32_t> sum_;  // used on the audio thread only
};

}  // namespace platform
