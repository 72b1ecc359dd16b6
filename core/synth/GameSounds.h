#pragma once

#include "platform/Audio.h"

namespace core::synth {

// Registers every sound of the game with the output: the effects as recipes, made when
// first played; the two day tracks and the results' drum roll as streams.
void loadGameSounds(platform::Audio& audio);

}  // namespace core::synth
