#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// The music channel: renders its stream as the mixer asks for samples, so a long track
// never sits in memory. The position is the count of frames handed to the mixer.
// Starting from the middle and stopping ramp the level over a few ms, so neither
// clicks; a stopped stream fades out while the next one starts.
class SdlMusicChannel {
  public:
    explicit SdlMusicChannel(int sampleRate);

    void play(std::shared_ptr<const Stream> stream, double fromMs);
    void stop();
    double positionMs() const;
    // Whether anything is left to render.
    bool busy() const;

    // Writes the next frames of music into `out`, silence when nothing sounds. Runs on
    // the audio thread, one call at a time.
    void mix(std::span<std::int16_t> out);

  private:
    struct Voice {
        std::shared_ptr<const Stream> stream;
        std::int64_t frame = 0, end = 0;
        float gain = 1, step = 0;  // per frame; a voice whose gain falls to 0 ends
        bool sounding() const { return stream && frame < end; }
    };
    void render(Voice& voice, std::span<float> sum);

    const int rate_;
    const std::int64_t fadeFrames_;
    mutable std::mutex mutex_;  // between the game's calls and the audio thread
    Voice playing_, fading_;
    double stoppedMs_ = 0;
    std::vector<float> voiceBuffer_, sum_;  // used on the audio thread only
};

}  // namespace platform
