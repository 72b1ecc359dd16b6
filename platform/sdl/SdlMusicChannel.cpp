/*
 * Plays one music stream at a time, with a second voice for the one fading out. The game's calls
 * swap voices under the mutex, and the audio thread's mix renders both, adds them and advances
 * their frame counts, from which the position is read. An unheard stream has no voice, only a
 * start time from which its position is worked out. Starting either kind clears the other.
 */
#include "platform/sdl/SdlMusicChannel.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace platform {

namespace {
constexpr double kFadeMs = 10;
constexpr std::size_t kRoomFrames = 4096;
}  // namespace

SdlMusicChannel::SdlMusicChannel(int sampleRate, Now now)
    : rate_(sampleRate),
      fadeFrames_(std::max<std::int64_t>(1, std::llround(kFadeMs * sampleRate / 1000))),
      now_(std::move(now)) {
    // Room for the mixer's blocks, so the audio thread does not allocate as it plays.
    voiceBuffer_.reserve(kRoomFrames);
    sum_.reserve(kRoomFrames);
}

double SdlMusicChannel::steadyNowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t SdlMusicChannel::endFrame(double lengthMs) const {
    // Rounded up, so a last part of a frame is still played.
    return static_cast<std::int64_t>(std::ceil(lengthMs * rate_ / 1000));
}

std::int64_t SdlMusicChannel::startFrame(double fromMs, double lengthMs) const {
    // NaN, infinite and negative starts become 0; one past the end is cut to the end below, which
    // gives a voice that does not sound.
    const double from = std::isfinite(fromMs) ? std::max(0.0, fromMs) : 0.0;
    return std::min(endFrame(lengthMs),
                    static_cast<std::int64_t>(std::llround(from * rate_ / 1000)));
}

double SdlMusicChannel::msOf(std::int64_t frame) const {
    return static_cast<double>(frame) * 1000 / rate_;
}

void SdlMusicChannel::play(std::shared_ptr<const Stream> stream, double fromMs) {
    Voice voice;
    voice.end = endFrame(stream->lengthMs());
    voice.frame = startFrame(fromMs, stream->lengthMs());
    // A start at frame 0 keeps the default full gain, so the opening of a track is not softened.
    if (voice.frame > 0) {
        voice.gain = 0;
        voice.step = 1.0f / static_cast<float>(fadeFrames_);
    }
    voice.stream = std::move(stream);

    std::lock_guard lock(mutex_);
    if (playing_.sounding()) {
        // Replaces any voice still fading. The fade begins at the current gain, so one caught at
        // 0.5 is silent after half the fade frames.
        fading_ = std::move(playing_);
        fading_.step = -1.0f / static_cast<float>(fadeFrames_);
    }
    playing_ = std::move(voice);
    unheard_.reset();
}

void SdlMusicChannel::playUnheard(std::shared_ptr<const Stream> stream, double fromMs) {
    const double length = stream->lengthMs();
    const Unheard unheard{msOf(startFrame(fromMs, length)), now_(), msOf(endFrame(length))};
    std::lock_guard lock(mutex_);
    // Both voices are dropped at once, with no fade.
    playing_ = {};
    fading_ = {};
    unheard_ = unheard;
}

double SdlMusicChannel::unheardMsLocked() const {
    // Never negative, even if the given clock steps back.
    const double ran = std::max(0.0, now_() - unheard_->startedAtMs);
    return std::min(unheard_->endMs, unheard_->fromMs + ran);
}

void SdlMusicChannel::stop() {
    std::lock_guard lock(mutex_);
    if (unheard_) {
        // Worked out before the reset, as it reads the unheard stream's fields.
        stoppedMs_ = unheardMsLocked();
        unheard_.reset();
        return;
    }
    // A second stop returns here and keeps the position of the first.
    if (!playing_.stream) return;
    // Taken before the voice moves to the fade, so the reported position stands still while the
    // tail sounds.
    stoppedMs_ = msOf(playing_.frame);
    fading_ = std::move(playing_);
    fading_.step = -1.0f / static_cast<float>(fadeFrames_);
    playing_ = {};
}

double SdlMusicChannel::positionMs() const {
    std::lock_guard lock(mutex_);
    if (unheard_) return unheardMsLocked();
    if (!playing_.stream) return stoppedMs_;
    return msOf(playing_.frame);
}

bool SdlMusicChannel::busy() const {
    std::lock_guard lock(mutex_);
    return playing_.sounding() || fading_.sounding();
}

void SdlMusicChannel::mix(std::span<std::int16_t> out) {
    std::lock_guard lock(mutex_);
    if (!playing_.sounding() && !fading_.sounding()) {
        std::fill(out.begin(), out.end(), 0);
        return;
    }
    sum_.assign(out.size(), 0.0f);
    render(playing_, sum_);
    render(fading_, sum_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Two voices may add up past full scale: 0.8 and 0.6 make 1.4, which is cut to 1 and
        // written as 32767 instead of overflowing 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum_[i], -1.0f, 1.0f) * 32767));
    }
}

void SdlMusicChannel::render(Voice& voice, std::span<float> sum) {
    if (!voice.sounding()) return;
    // Near its end a stream fills only part of the block; the rest of the sum keeps what it held.
    const auto frames =
        static_cast<std::size_t>(std::min<std::int64_t>(voice.end - voice.frame, sum.size()));
    voiceBuffer_.resize(frames);
    voice.stream->render(rate_, voice.frame, voiceBuffer_);
    for (std::size_t i = 0; i < frames; ++i) {
        // The gain moves every frame, not once per block, so the ramp has no audible steps.
        voice.gain = std::clamp(voice.gain + voice.step, 0.0f, 1.0f);
        sum[i] += voiceBuffer_[i] * voice.gain;
    }
    voice.frame += static_cast<std::int64_t>(frames);
    if (voice.gain >= 1) voice.step = 0;
    // The step is tested too, so a voice waiting at gain 0 to fade in is not ended by an empty
    // block.
    if (voice.gain <= 0 && voice.step < 0) voice.stream.reset();  // faded out
}

}  // namespace platform
