#include "platform/sdl/SoftLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using platform::SoftLimiter;

constexpr int kRate = 22050;

// `seconds` of a sine at `hz` and `level` (of full scale), added to `into`.
void addSine(std::vector<float>& into, double hz, float level, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i) {
        into.push_back(level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / kRate)));
    }
}

std::vector<float> limited(const std::vector<float>& in) {
    SoftLimiter limiter(kRate);
    std::vector<float> out;
    for (float x : in) out.push_back(limiter.limit(x));
    return out;
}

TEST(SoftLimiter, BelowTheKneeEverySamplePassesUnchanged) {
    std::vector<float> in;
    addSine(in, 300, 0.74f, 0.2);
    EXPECT_EQ(limited(in), in);
}

// However loud, the output stays under the ceiling, and once the level is known the
// waveform keeps its shape, only quieter: it is never cut flat.
TEST(SoftLimiter, AnyLevelStaysUnderTheCeilingWithItsShapeKept) {
    for (double hz : {40.0, 440.0, 3000.0}) {
        for (float level : {0.8f, 1.0f, 3.0f, 100.0f}) {
            SCOPED_TRACE(testing::Message() << hz << " Hz at " << level);
            std::vector<float> in;
            addSine(in, hz, level, 0.2);
            const std::vector<float> out = limited(in);
            float loudest = 0, loudestIn = 0;
            for (float x : out) loudest = std::max(loudest, std::abs(x));
            for (float x : in) loudestIn = std::max(loudestIn, std::abs(x));
            EXPECT_LE(loudest, SoftLimiter::kCeiling + 1e-6f);
            EXPECT_GT(loudest, SoftLimiter::kKnee);

            // Within a cycle, or the few ms a high tone takes to land a sample on its
            // very peak, the level is known.
            const auto known = static_cast<std::size_t>(std::max(kRate / hz, kRate / 100.0)) + 1;
            const float gain = loudest / loudestIn;
            for (std::size_t i = known; i < out.size(); ++i)
                ASSERT_NEAR(out[i], gain * in[i], 1e-3f * loudest) << i;
        }
    }
}

// No step in the output that the input does not make: not as a loud burst comes in,
// held, or goes, nor while the gain comes back afterwards, a fraction of a second later.
TEST(SoftLimiter, TheGainMovesWithoutAStepAndComesBack) {
    std::vector<float> in;
    addSine(in, 440, 0.3f, 0.05);
    addSine(in, 440, 4.0f, 0.3);
    const std::size_t quietFrom = in.size();
    addSine(in, 440, 0.5f, 1.5);
    const std::vector<float> out = limited(in);

    for (std::size_t i = 1; i < out.size(); ++i) {
        ASSERT_LE(std::abs(out[i] - out[i - 1]), std::abs(in[i] - in[i - 1]) + 1e-3f) << i;
    }
    const std::size_t back = quietFrom + kRate;
    EXPECT_LT(std::abs(out[quietFrom + 30] / in[quietFrom + 30]), 0.4f);  // still held
    EXPECT_TRUE(std::equal(out.begin() + back, out.end(), in.begin() + back));
}

}  // namespace
