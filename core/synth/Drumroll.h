#pragma once

#include <memory>

#include "core/synth/Score.h"
#include "platform/Audio.h"

namespace core::synth {

// A snare roll that quickens and swells for as long as the day's results take to count
// out, then lands on the closing crash. It plays on the music channel, so it can be
// cut short.
std::shared_ptr<const Score> drumroll();

// The crash alone, played when the results are shown at once and the roll is cut.
platform::Pcm closingCrash(int sampleRate);

}  // namespace core::synth
