#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// Sound through SDL_mixer. Each sound is kept as PCM in the device's format; effects
// play on any free channel, and channel 0 is kept for the music. Playing music from a
// position starts a chunk at that frame of the sound's PCM, and the position is told
// by the frames of it the mixer has taken. Without an audio device every call does
// nothing and the game runs silent.
class SdlAudio : public Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }

    void load(const std::string& name, Pcm pcm) override;
    void play(const std::string& name) override;
    void playMusic(const std::string& name, double fromMs) override;
    void stopMusic() override;
    double musicPosition() const override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Sound {
        std::vector<Uint8> bytes;  // in the device's format; the chunks point into it
        ChunkPtr chunk;
    };

    std::vector<Uint8> toDeviceFormat(const Pcm& pcm) const;
    static void countMusicBytes(int channel, void* stream, int length, void* counter);

    bool open_ = false;
    int rate_ = 0;
    Uint16 format_ = 0;
    int channels_ = 0;
    int frameBytes_ = 0;
    std::map<std::string, Sound> sounds_;

    std::string musicName_;
    ChunkPtr musicChunk_;  // the music sound's bytes from the starting frame on
    double musicFromMs_ = 0;
    bool musicStarted_ = false;
    std::atomic<std::int64_t> musicBytes_{0};  // counted on the audio thread
};

}  // namespace platform
