/*
 * Passes effects on by name and keeps the music streams itself, so playMusic can start only a
 * stream that loadStream has already stored.
 */
#include "platform/sdl/SdlAudio.h"

namespace platform {

SdlAudio::SdlAudio(std::chrono::milliseconds closeWhenSilentFor)
    : device_(kSampleRate, mixer_, closeWhenSilentFor) {}

void SdlAudio::load(const std::string& name, PcmRecipe recipe) {
    effects_.load(name, std::move(recipe));
}

void SdlAudio::loadStream(const std::string& name, std::shared_ptr<const Stream> stream) {
    // A null stream is ignored and leaves any earlier one under that name in place.
    if (stream) streams_[name] = std::move(stream);
}

void SdlAudio::play(const std::string& name) {
    effects_.play(name);
}

void SdlAudio::playMusic(const std::string& name, double fromMs) {
    auto it = streams_.find(name);
    // An unknown name returns before the music channel or the device is touched.
    if (it == streams_.end()) return;
    // When use returns false it has not run the action, so only one of the two starts happens.
    if (!device_.use([&] { music_.play(it->second, fromMs); })) {
        music_.playUnheard(it->second, fromMs);
    }
}

void SdlAudio::stopMusic() {
    music_.stop();
}

double SdlAudio::musicPosition() const {
    return music_.positionMs();
}

}  // namespace platform
