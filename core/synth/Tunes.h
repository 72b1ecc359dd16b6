#pragma once

#include "core/synth/Arrangement.h"

// The game's two day tracks: cheerful, unlike each other, and each long enough for the
// longest day (they are not looped).
namespace core::synth {

// A swung tune in C for electric piano, flute and a walking bass.
Tune pizzaParlourSwing();

// A quick two-beat galop in G for accordion and tuba, with a marimba trio in C.
Tune crustRushGalop();

}  // namespace core::synth
