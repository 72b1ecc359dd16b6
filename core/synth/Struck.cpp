#include "core/synth/Struck.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace core::synth {

namespace {
constexpr double kAttack = 0.001;
constexpr double kHeardFor = 7;    // taus: e^-7 is about -60 dB
constexpr double kHighest = 0.45;  // of the sample rate: half of it, with a margin
}  // namespace

void strike(Signal& signal, double atSeconds, double hz, std::span<const Partial> partials,
            float gain) {
    // Each partial's level falls by the same factor every sample.
    struct Ringing {
        double hz;
        float amplitude, level, fade;
    };
    std::vector<Ringing> ringing;
    double longest = 0;
    for (const Partial& partial : partials) {
        if (partial.ratio * hz >= kHighest * signal.rate()) continue;  // it would alias
        ringing.push_back({partial.ratio * hz, partial.amplitude, 1,
                           static_cast<float>(std::exp(-1 / (partial.tau * signal.rate())))});
        longest = std::max(longest, partial.tau);
    }
    const std::size_t end =
        std::min(signal.size(), signal.frameAt(atSeconds + kAttack + kHeardFor * longest));
    for (std::size_t i = signal.frameAt(atSeconds); i < end; ++i) {
        const double t = signal.time(i) - atSeconds;
        float sum = 0;
        for (Ringing& partial : ringing) {
            sum += partial.amplitude * partial.level * sine(partial.hz * t);
            if (t >= kAttack) partial.level *= partial.fade;
        }
        signal[i] += gain * static_cast<float>(std::min(1.0, t / kAttack)) * sum;
    }
}

}  // namespace core::synth
