#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Mono 16-bit PCM, as the game synthesises its sounds.
struct Pcm {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    double lengthMs() const { return sampleRate > 0 ? samples.size() * 1000.0 / sampleRate : 0; }
};

// The sound output. Sounds are registered by name; effects play once and overlap
// freely; one music channel plays one sound at a time from a position.
class Audio {
  public:
    virtual ~Audio() = default;
    virtual void load(const std::string& name, Pcm pcm) = 0;
    virtual void play(const std::string& name) = 0;
    // Starts `name` on the music channel at `fromMs`, replacing what it played.
    virtual void playMusic(const std::string& name, double fromMs) = 0;
    virtual void stopMusic() = 0;
    // Position in ms of the music channel's sound, 0 when nothing has played.
    virtual double musicPosition() const = 0;
};

}  // namespace platform
