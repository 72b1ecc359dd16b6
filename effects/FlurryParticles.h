#pragma once

#include "effects/ParticleBurst.h"

namespace effects {

// One burst of a celebration volley: its particles drift a few units from their
// places while they fade.
class FlurryParticles : public ParticleBurst {
  public:
    using ParticleBurst::ParticleBurst;

    // How far a particle may drift each way, in the burst's own units.
    static constexpr int distance = 3;

  protected:
    std::pair<double, double> particleTarget(double px, double py) override;
};

}  // namespace effects
