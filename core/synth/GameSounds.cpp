/*
 * Registers the effects by name, moving each recipe out of the temporary list, then adds both
 * tunes, turned into scores, and the drum roll as streams.
 */
#include "core/synth/GameSounds.h"

#include <memory>

#include "core/synth/Drumroll.h"
#include "core/synth/Effects.h"
#include "core/synth/Tunes.h"

namespace core::synth {

void loadGameSounds(platform::Audio& audio) {
    for (auto& [name, recipe] : allEffects()) audio.load(name, std::move(recipe));
    audio.loadStream("music01", scoreOf(pizzaParlourSwing()));
    audio.loadStream("music02", scoreOf(crustRushGalop()));
    audio.loadStream("drumroll", drumroll());
}

}  // namespace core::synth
