/*
 * Logs each started sound and works out the music's position on demand from the clock reading
 * taken at its start, so nothing has to tick.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace platform {

void HeadlessAudio::load(const std::string& name, PcmRecipe) {
    effects_.insert(name);
}

void HeadlessAudio::loadStream(const std::string& name, std::shared_ptr<const Stream> stream) {
    streamLengths_[name] = stream ? stream->lengthMs() : 0;
}

void HeadlessAudio::play(const std::string& name) {
    played_.push_back(name);
}

void HeadlessAudio::playMusic(const std::string& name, double fromMs) {
    music_ = name;
    musicFrom_ = fromMs;
    musicStartedAt_ = clock_.now();
    musicPlaying_ = true;
    played_.push_back("music:" + name + "@" + std::to_string(static_cast<long long>(fromMs)));
}

void HeadlessAudio::stopMusic() {
    // Read before the flag is cleared: once musicPlaying_ is false, musicPosition returns the
    // previous stop's value.
    musicStoppedAt_ = musicPosition();
    musicPlaying_ = false;
}

double HeadlessAudio::musicPosition() const {
    if (!musicPlaying_) return musicStoppedAt_;
    double position = musicFrom_ + static_cast<double>(clock_.now() - musicStartedAt_);
    auto length = streamLengths_.find(music_);
    // Started at 500 in a 2000 ms stream, it gives 1500 after 1000 ms and later holds at 2000; an
    // unknown name has no cap.
    if (length != streamLengths_.end()) position = std::min(position, length->second);
    return position;
}

}  // namespace platform
