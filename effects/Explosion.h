#pragma once

#include "effects/ParticleBurst.h"

namespace effects {

// The bomb's burst: its particles fly a long or a short way out from their places,
// and its blast is nudged a unit or two before it grows.
class Explosion : public ParticleBurst {
  public:
    using ParticleBurst::ParticleBurst;

  protected:
    std::pair<double, double> particleTarget(double px, double py) override;
    void prepareBlast(platform::DisplayItem& blast) override;
};

}  // namespace effects
