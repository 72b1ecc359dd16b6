/*
 * Gathers the closing crash and the five families' effects into one list, moving each name and
 * recipe across without copying.
 */
#include "core/synth/Effects.h"

#include "core/synth/Drumroll.h"

namespace core::synth {

EffectList allEffects() {
    EffectList all{{"drumrollEnd", closingCrash}};
    for (EffectList (*family)() :
         {interfaceSounds, shopSounds, powerItemSounds, peopleSounds, drinkSounds}) {
        for (auto& effect : family()) all.push_back(std::move(effect));
    }
    return all;
}

}  // namespace core::synth
