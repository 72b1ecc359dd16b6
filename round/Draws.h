#pragma once

#include "platform/Random.h"

namespace day {

// Where the rules of a day take their random draws from. The game draws from its
// one seeded generator; a test scripts the draws it needs ("the tip draw is 7")
// instead of searching for a seed.
class Draws {
  public:
    virtual ~Draws() = default;
    // A whole number drawn uniformly from lo to hi, both included.
    virtual int between(int lo, int hi) = 0;
    // A real drawn uniformly from [0, 1).
    virtual double uniform() = 0;
    // A real drawn uniformly from [lo, hi): lo + uniform() * (hi - lo).
    double real(double lo, double hi) { return lo + uniform() * (hi - lo); }
};

// The game's draws: straight from its generator, so the sequence of a seed is the
// same whichever rule draws.
class RandomDraws final : public Draws {
  public:
    explicit RandomDraws(platform::Random& random) : random_(random) {}
    int between(int lo, int hi) override { return random_.between(lo, hi); }
    double uniform() override { return random_.next(); }

  private:
    platform::Random& random_;
};

}  // namespace day
