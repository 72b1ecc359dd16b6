#pragma once

#include <cstdint>

namespace platform {

// The game's one seedable generator (SplitMix64 seeded xoshiro256**), with the
// same sequence on every platform for the same seed.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t nextBits();
    // Uniform in [0, 1).
    double next();
    // A whole number drawn uniformly from lo to hi, both included.
    int between(int lo, int hi);

  private:
    std::uint64_t s_[4];
};

}  // namespace platform
