#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// The music channel: renders its stream as the mixer asks for samples, so a long track
// never sits in memory. The position is the count of frames handed to the mixer.
// Starting from the middle and stopping ramp the level over a few ms, so neither
// clicks; a stopped stream fades out while the next one starts.
// Where no device would take the samples, a stream plays unheard: nothing is rendered,
// and its position runs on with real time, as it would have played.
class SdlMusicChannel {
  public:
    // Real time in ms from any fixed start, for the position of an unheard stream.
    using Now = std::function<double()>;
    explicit SdlMusicChannel(int sampleRate, Now now = steadyNowMs);

    void play(std::shared_ptr<const Stream> stream, double fromMs);
    void playUnheard(std::shared_ptr<const Stream> stream, double fromMs);
    void stop();
    double positionMs() const;
    // Whether anything is left to render (an unheard stream has nothing).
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
    static double steadyNowMs();
    // The unheard stream's position now, with the mutex held.
    double unheardMsLocked() const;
    // A stream's end, and where it starts when asked to start at `fromMs`, in frames.
    std::int64_t endFrame(double lengthMs) const;
    std::int64_t startFrame(double fromMs, double lengthMs) const;
    double msOf(std::int64_t frame) const;

    const int rate_;
    const std::int64_t fadeFrames_;
    const Now now_;
    mutable std::mutex mutex_;  // between the game's calls and the audio thread
    Voice playing_, fading_;
    // The unheard stream: where it started, when, and where it ends.
    struct Unheard {
        double fromMs = 0, startedAtMs = 0, endMs = 0;
    };
    std::optional<Unheard> unheard_;
    double stoppedMs_ = 0;
    std::vector<float> voiceBuffer_, sum_;  // used on the audio thread only
};

}  // namespace platform
