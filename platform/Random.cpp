#include "platform/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

std::uint64_t splitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(std::uint64_t seed) {
    for (auto& word : s_) word = splitMix64(seed);
}

std::uint64_t Random::nextBits() {
    const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return result;
}

double Random::next() {
    return static_cast<double>(nextBits() >> 11) * 0x1.0p-53;
}

int Random::between(int lo, int hi) {
    // Bounds given the wrong way round still mean the same range; the width is
    // taken in 64 bits so that the full int range does not overflow.
    const auto [low, high] = std::minmax(lo, hi);
    const double width = static_cast<double>(std::int64_t{high} - low + 1);
    const auto drawn = static_cast<std::int64_t>(std::floor(next() * width)) + low;
    return static_cast<int>(std::clamp<std::int64_t>(drawn, low, high));
}

}  // namespace platform
