#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Audio.h"

// The game's sound effects, each made by code from nothing (there are no recordings),
// by name as the game plays them.
namespace core::synth {

using EffectList = std::vector<std::pair<std::string, platform::PcmRecipe>>;

EffectList interfaceSounds();  // buttons, refusals, the countdown, boosts, levels
EffectList shopSounds();       // the till, the door bell, the order bell
EffectList powerItemSounds();  // coins, the clock, the bomb
EffectList peopleSounds();     // customers' voices and the applause
EffectList drinkSounds();      // pouring and fizz

// Every effect, the results' closing crash included.
EffectList allEffects();

}  // namespace core::synth
