#pragma once

#include <span>

#include "core/synth/Dsp.h"

namespace core::synth {

// One partial of a struck object (a bell, a coin, a mallet bar): a pitch as a multiple
// of the strike's, a loudness, and how fast it dies away.
struct Partial {
    double ratio;
    float amplitude;
    double tau;  // s
};

// Adds a strike at `atSeconds`: each partial starts at once and dies away on its own.
void strike(Signal& signal, double atSeconds, double hz, std::span<const Partial> partials,
            float gain);

}  // namespace core::synth
