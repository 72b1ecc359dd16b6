#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Mono 16-bit PCM, as the game synthesises its sounds.
struct Pcm {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    double lengthMs() const { return sampleRate > 0 ? samples.size() * 1000.0 / sampleRate : 0; }
};

// Makes a sound's samples at the sample rate asked for. The output keeps it and runs it
// when the sound is first played, so sounds that are never played cost nothing.
using PcmRecipe = std::function<Pcm(int sampleRate)>;

// A long sound made while it plays, such as a music track. Any stretch of it can be
// rendered at any sample rate, and the same stretch always comes out the same, so
// starting it from a position is exact. Rendering runs on the audio thread: it reads
// the stream and never changes it.
class Stream {
  public:
    virtual ~Stream() = default;
    virtual double lengthMs() const = 0;
    // Writes the frames from `first` on at `sampleRate` into `out`, each in [-1, 1];
    // frames past the end are silence.
    virtual void render(int sampleRate, std::int64_t first, std::span<float> out) const = 0;
};

// The sound output. Effects are registered by name, play once and overlap freely. One
// music channel plays one stream at a time from a position.
class Audio {
  public:
    virtual ~Audio() = default;
    // Registers an effect; registering a name again replaces its sound.
    virtual void load(const std::string& name, PcmRecipe recipe) = 0;
    // Registers a stream for the music channel.
    virtual void loadStream(const std::string& name, std::shared_ptr<const Stream> stream) = 0;
    virtual void play(const std::string& name) = 0;
    // Starts the stream `name` on the music channel at `fromMs`, replacing what it played.
    virtual void playMusic(const std::string& name, double fromMs) = 0;
    virtual void stopMusic() = 0;
    // Position in ms of the music channel's stream, 0 when nothing has played.
    virtual double musicPosition() const = 0;
};

}  // namespace platform
