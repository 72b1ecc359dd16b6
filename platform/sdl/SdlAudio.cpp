#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr int kMusicChannel = 0;
constexpr int kMixChannels = 16;
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&rate_, &format_, &channels_);
    frameBytes_ = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(1);  // channel 0 plays only the music
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    musicChunk_.reset();
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<Uint8> SdlAudio::toDeviceFormat(const Pcm& pcm) const {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, pcm.sampleRate, format_, channels_, rate_);
    if (!stream) return {};
    std::vector<Uint8> out;
    const int bytes = static_cast<int>(pcm.samples.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(stream, pcm.samples.data(), bytes) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(got > 0 ? static_cast<std::size_t>(got - got % frameBytes_) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

void SdlAudio::load(const std::string& name, Pcm pcm) {
    if (!open_) return;
    if (name == musicName_) stopMusic();  // the music's chunk points into the old bytes
    sounds_.erase(name);                  // freeing a chunk stops the channels playing it
    if (pcm.sampleRate <= 0 || pcm.samples.empty()) return;
    Sound sound{toDeviceFormat(pcm), nullptr};
    if (sound.bytes.empty()) return;
    sound.chunk.reset(
        Mix_QuickLoad_RAW(sound.bytes.data(), static_cast<Uint32>(sound.bytes.size())));
    if (sound.chunk) sounds_.emplace(name, std::move(sound));  // moving keeps the bytes in place
}

void SdlAudio::play(const std::string& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) Mix_PlayChannel(-1, it->second.chunk.get(), 0);
}

void SdlAudio::playMusic(const std::string& name, double fromMs) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return;
    stopMusic();
    std::vector<Uint8>& bytes = it->second.bytes;
    const std::size_t frames = bytes.size() / frameBytes_;
    const double from = std::isfinite(fromMs) ? std::max(0.0, fromMs) : 0.0;
    const std::size_t first =
        std::min(frames, static_cast<std::size_t>(std::llround(from * rate_ / 1000)));
    musicName_ = name;
    musicFromMs_ = first * 1000.0 / rate_;
    musicBytes_ = 0;
    musicStarted_ = true;
    if (first == frames) return;

    musicChunk_.reset(Mix_QuickLoad_RAW(bytes.data() + first * frameBytes_,
                                        static_cast<Uint32>((frames - first) * frameBytes_)));
    if (!musicChunk_) return;
    // SDL_mixer drops a channel's effects when the channel stops, so each start adds it again.
    Mix_RegisterEffect(kMusicChannel, countMusicBytes, nullptr, &musicBytes_);
    Mix_PlayChannel(kMusicChannel, musicChunk_.get(), 0);
}

void SdlAudio::stopMusic() {
    if (!open_) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_UnregisterAllEffects(kMusicChannel);
    musicChunk_.reset();
}

double SdlAudio::musicPosition() const {
    if (!musicStarted_) return 0;
    const auto frames = musicBytes_.load() / frameBytes_;
    return musicFromMs_ + static_cast<double>(frames) * 1000.0 / rate_;
}

void SdlAudio::countMusicBytes(int, void*, int length, void* counter) {
    static_cast<std::atomic<std::int64_t>*>(counter)->fetch_add(length);
}

}  // namespace platform
