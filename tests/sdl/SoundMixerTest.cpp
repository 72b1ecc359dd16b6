#include "platform/sdl/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/synth/Effects.h"
#include "tests/support/CaseNames.h"

namespace {

// Table cases print as their names.
using testing_support::PrintTo;

using platform::EffectSamples;
using platform::SdlMusicChannel;
using platform::SoftLimiter;
using platform::SoundMixer;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 22050;

EffectSamples samples(Samples values) {
    return std::make_shared<const Samples>(std::move(values));
}

// One level for as long as the test runs.
class Level : public platform::Stream {
  public:
    explicit Level(float level) : level_(level) {}
    double lengthMs() const override { return 60'000; }
    void render(int, std::int64_t, std::span<float> out) const override {
        std::fill(out.begin(), out.end(), level_);
    }

  private:
    float level_;
};

// The blocks the device would take next, one after another.
Samples mixBlocks(SoundMixer& mixer, std::size_t blocks, std::size_t frames) {
    Samples all;
    for (std::size_t i = 0; i < blocks; ++i) {
        Samples block(frames, 1);  // not silence: the mixer writes every sample
        mixer.mix(block);
        all.insert(all.end(), block.begin(), block.end());
    }
    return all;
}

int loudest(const Samples& mixed) {
    int level = 0;
    for (std::int16_t x : mixed) level = std::max(level, std::abs(int{x}));
    return level;
}

struct MixCase {
    std::string name;
    std::vector<Samples> effects;
    bool music;
    std::size_t blocks, frames;
    Samples expected;
};

class SoundMixerMixes : public testing::TestWithParam<MixCase> {};

// Well below full scale the limiter is not heard: the mix is the sum of the voices and
// the music taken down by 0.7, the headroom.
TEST_P(SoundMixerMixes, SumsTheVoicesAndTheMusicWithHeadroom) {
    const MixCase& c = GetParam();
    SdlMusicChannel music(kRate);
    if (c.music) music.play(std::make_shared<Level>(0.5f), 0);  // 16384 before the headroom
    SoundMixer mixer(music, kRate);
    for (const Samples& effect : c.effects) ASSERT_TRUE(mixer.play(samples(effect)));
    EXPECT_EQ(mixBlocks(mixer, c.blocks, c.frames), c.expected);
    EXPECT_EQ(mixer.busy(), c.music);  // every effect has played through
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMixerMixes,
    testing::Values(
        MixCase{"Silence", {}, false, 1, 3, {0, 0, 0}},
        MixCase{
            "TwoVoicesSummed", {{1000, -200, 10}, {300, 300, 300}}, false, 1, 3, {910, 70, 217}},
        // Taken down once over the whole sum: a loud pair cancelled by a third voice is exact.
        MixCase{"TakenDownOnlyAtTheEnd", {{30000}, {30000}, {-30000}}, false, 1, 1, {21000}},
        MixCase{"AVoiceGoesOnInTheNextBlock",
                {{10, 20, 30, 40, 50}},
                false,
                2,
                3,
                {7, 14, 21, 28, 35, 0}},
        MixCase{"AVoiceEndingMidBlockLeavesSilence",
                {{10, 20}, {10, 10, 10, 10}},
                false,
                1,
                4,
                {14, 21, 7, 7}},
        MixCase{"WithTheMusic", {{100, 10000}}, true, 1, 3, {11539, 18469, 11469}}),
    testing_support::CaseName());

// Voice `k` of a full house: a level of its own, 20 (k + 1), long enough to outlast the test.
EffectSamples voiceLevel(std::size_t k) {
    return samples(Samples(kRate, static_cast<std::int16_t>(20 * (k + 1))));
}

TEST(SoundMixer, WithEveryVoiceBusyTheOldestEffectFadesOutForTheNewOne) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music, kRate);
    int levels = 0;
    for (std::size_t k = 0; k < SoundMixer::kVoices; ++k) {
        ASSERT_TRUE(mixer.play(voiceLevel(k)));
        levels += 20 * static_cast<int>(k + 1);
    }
    mixBlocks(mixer, 1, 10);

    ASSERT_TRUE(mixer.play(samples(Samples(kRate, 1000))));
    const std::size_t fade = kRate * SoundMixer::kGiveWayMs / 1000;
    const Samples mixed = mixBlocks(mixer, 1, 2 * fade);
    // The first voice, 20, falls away a little at a time: no step, and then it is gone.
    EXPECT_TRUE(std::is_sorted(mixed.rbegin(), mixed.rend()));
    EXPECT_LE(mixed.front() - mixed.back(), 15);
    EXPECT_GE(mixed.front(), std::lround(0.7 * (levels + 1000)) - 1);
    EXPECT_EQ(mixed.back(), std::lround(0.7 * (levels - 20 + 1000)));
    EXPECT_EQ(mixed[fade + 1], mixed.back());

    // The next play takes the place of the second voice, 40.
    ASSERT_TRUE(mixer.play(samples(Samples(kRate, 1000))));
    EXPECT_EQ(mixBlocks(mixer, 1, 2 * fade).back(), std::lround(0.7 * (levels - 60 + 2000)));
}

TEST(SoundMixer, ABurstOfPlaysLeavesTheLatestSixteenSounding) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music, kRate);
    // More plays in one go than there are voices and voices to fade out in: the first
    // ones give way, the quietest of those fading are cut for the last ones.
    constexpr std::size_t kPlays = 2 * SoundMixer::kVoices;
    int latest = 0;
    for (std::size_t k = 0; k < kPlays; ++k) {
        ASSERT_TRUE(mixer.play(voiceLevel(k)));
        if (k >= kPlays - SoundMixer::kVoices) latest += 20 * static_cast<int>(k + 1);
    }
    EXPECT_EQ(mixBlocks(mixer, 1, kRate / 100).back(), std::lround(0.7 * latest));
}

TEST(SoundMixer, StoppingSamplesFadesOutEveryVoiceOfThemAndNoOther) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music, kRate);
    const std::size_t fade = kRate * SoundMixer::kGiveWayMs / 1000;
    const EffectSamples old = samples(Samples(kRate, 100));
    ASSERT_TRUE(mixer.play(old));
    ASSERT_TRUE(mixer.play(old));
    ASSERT_TRUE(mixer.play(samples(Samples(2 * fade + 1, 10))));
    EXPECT_EQ(mixBlocks(mixer, 1, 1), Samples{147});

    mixer.stop(old);
    const Samples mixed = mixBlocks(mixer, 1, 2 * fade);
    // Both fall away a little at a time, with no step, to the one left playing.
    EXPECT_TRUE(std::is_sorted(mixed.rbegin(), mixed.rend()));
    EXPECT_GE(mixed.front(), 145);
    for (std::size_t i = 1; i < mixed.size(); ++i) EXPECT_LE(mixed[i - 1] - mixed[i], 2) << i;
    EXPECT_EQ(mixed[fade + 1], 7);
    EXPECT_EQ(mixed.back(), 7);
    EXPECT_FALSE(mixer.busy());  // the stopped voices are done, not played to their end
}

TEST(SoundMixer, NothingToPlayTakesNoVoice) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music, kRate);
    EXPECT_FALSE(mixer.play(nullptr));
    EXPECT_FALSE(mixer.play(samples({})));
    EXPECT_FALSE(mixer.busy());
}

// The sounds of a bomb's blast that sets off three bombs, two power pizzas, both coins
// and a clock, with the one blip for its ingredients: more than a day ever plays at once.
const std::map<std::string, int> kBlastPlays{{"explode", 3}, {"register", 2}, {"coins01", 1},
                                             {"coins02", 1}, {"clock", 1},    {"blip12", 1}};

// The loudest a day gets, and louder: the blast over music as loud as a track can be (its
// own peaks are rounded off at 0.95); then every voice at full scale at once.
TEST(SoundMixer, NoPileUpOfSoundsEverClips) {
    for (bool fullHouse : {false, true}) {
        SCOPED_TRACE(fullHouse ? "every voice at full scale" : "a bomb's blast");
        SdlMusicChannel music(kRate);
        music.play(std::make_shared<Level>(0.95f), 0);
        SoundMixer mixer(music, kRate);
        std::size_t longest = 0;
        if (fullHouse) {
            // Square waves at full scale, all in step: the worst the voices can add up to.
            Samples square(kRate / 2);
            for (std::size_t i = 0; i < square.size(); ++i)
                square[i] = (i / 50) % 2 == 0 ? 32767 : -32768;
            for (std::size_t k = 0; k < SoundMixer::kVoices; ++k) mixer.play(samples(square));
            longest = square.size();
        } else {
            for (const auto& [name, recipe] : core::synth::allEffects()) {
                if (!kBlastPlays.contains(name)) continue;
                const EffectSamples made = samples(recipe(kRate).samples);
                for (int p = 0; p < kBlastPlays.at(name); ++p) mixer.play(made);
                longest = std::max(longest, made->size());
            }
        }
        const Samples mixed = mixBlocks(mixer, longest / 512 + 1, 512);
        EXPECT_LE(loudest(mixed), std::lround(SoftLimiter::kCeiling * 32767));
        EXPECT_GT(loudest(mixed), SoftLimiter::kKnee * 32767);  // and still loud
    }
}

}  // namespace
