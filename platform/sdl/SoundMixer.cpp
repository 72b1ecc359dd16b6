/*
 * Each block starts as the music's samples, has every sounding voice added to it in floating
 * point, and leaves through the headroom and the limiter as 16-bit samples. play and stop only
 * change the voices; the audible work, fades included, happens in mix, which takes the same mutex
 * while it reads the voices and moves them on. A voice told to give way keeps its place in the
 * array until its fade ends, so a new effect needs one of the spare voices meanwhile.
 */
#include "platform/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A longer block still mixes, but the sum then has to allocate on the audio thread.
constexpr std::size_t kRoomFrames = 4096;
constexpr float kFullScale = 32767;
}  // namespace

// The step is the share of full gain lost per frame: at 48000 Hz it is 1000 / (5 * 48000) = 1/240,
// so a fade lasts 240 frames.
SoundMixer::SoundMixer(SdlMusicChannel& music, int sampleRate)
    : music_(music),
      giveWayStep_(static_cast<float>(1000 / (kGiveWayMs * sampleRate))),
      limiter_(sampleRate) {
    // Room for the device's blocks, so the audio thread does not allocate as it plays.
    sum_.reserve(kRoomFrames);
}

bool SoundMixer::play(EffectSamples samples) {
    if (!samples || samples->empty()) return false;
    std::lock_guard lock(mutex_);
    *voiceFor() = Voice{std::move(samples), 0, ++plays_};
    return true;
}

SoundMixer::Voice* SoundMixer::voiceFor() {
    const auto playing = [](const Voice& voice) { return voice.sounding() && !voice.givingWay; };
    // Fading voices do not count here, so at most kVoices effects play at full gain once the new
    // one has started.
    if (static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(), playing)) >=
        kVoices) {
        Voice& oldest =
            *std::min_element(voices_.begin(), voices_.end(), [&](const Voice& a, const Voice& b) {
                // Playing voices sort before all others and then by age, so the minimum is the
                // oldest one still playing.
                return playing(a) && (!playing(b) || a.order < b.order);
            });
        oldest.givingWay = true;
    }
    const auto free = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Voice& voice) { return !voice.sounding(); });
    if (free != voices_.end()) return &*free;
    // Every spare voice is still fading: the quietest of them is cut.
    return &*std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
        return a.givingWay && (!b.givingWay || a.gain < b.gain);
    });
}

void SoundMixer::stop(const EffectSamples& samples) {
    std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        // A voice that has already ended may be marked too. That does no harm, since play replaces
        // the whole Voice, mark and gain included.
        if (voice.samples == samples) voice.givingWay = true;
    }
}

bool SoundMixer::busy() const {
    {
        std::lock_guard lock(mutex_);
        if (std::any_of(voices_.begin(), voices_.end(),
                        [](const Voice& voice) { return voice.sounding(); })) {
            return true;
        }
    }
    return music_.busy();
}

void SoundMixer::mix(std::span<std::int16_t> out) {
    // The music goes first because the sum starts from what it wrote into `out`.
    music_.mix(out);
    sum_.assign(out.begin(), out.end());
    {
        std::lock_guard lock(mutex_);
        for (Voice& voice : voices_) {
            if (!voice.sounding()) continue;
            const std::vector<std::int16_t>& samples = *voice.samples;
            std::size_t frames = std::min(samples.size() - voice.next, sum_.size());
            if (voice.givingWay) {
                for (std::size_t i = 0; i < frames; ++i) {
                    voice.gain = std::max(0.0f, voice.gain - giveWayStep_);
                    sum_[i] += voice.gain * samples[voice.next + i];
                }
                // Jumping to the end makes sounding() false, which frees the voice for the next
                // play.
                if (voice.gain == 0) frames = samples.size() - voice.next;  // it has given way
            } else {
                for (std::size_t i = 0; i < frames; ++i) sum_[i] += samples[voice.next + i];
            }
            voice.next += frames;
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float limited = limiter_.limit(kHeadroom * sum_[i] / kFullScale);
        // The limiter stays within 0.97 either way, so the result is at most 31784 in size and
        // fits 16 bits.
        out[i] = static_cast<std::int16_t>(std::lround(limited * kFullScale));
    }
}

}  // namespace platform
