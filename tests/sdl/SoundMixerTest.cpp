#include "platform/sdl/SoundMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::EffectSamples;
using platform::SdlMusicChannel;
using platform::SoundMixer;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = 22050;

EffectSamples samples(Samples values) {
    return std::make_shared<const Samples>(std::move(values));
}

// Half the full level for as long as the test runs: 16384 once mixed.
class HalfLevel : public platform::Stream {
  public:
    double lengthMs() const override { return 60'000; }
    void render(int, std::int64_t, std::span<float> out) const override {
        std::fill(out.begin(), out.end(), 0.5f);
    }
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

struct MixCase {
    std::string name;
    std::vector<Samples> effects;
    bool music;
    std::size_t blocks, frames;
    Samples expected;
};

void PrintTo(const MixCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundMixerMixes : public testing::TestWithParam<MixCase> {};

TEST_P(SoundMixerMixes, SumsTheVoicesAndTheMusicClampedTo16Bits) {
    const MixCase& c = GetParam();
    SdlMusicChannel music(kRate);
    if (c.music) music.play(std::make_shared<HalfLevel>(), 0);
    SoundMixer mixer(music);
    for (const Samples& effect : c.effects) ASSERT_TRUE(mixer.play(samples(effect)));
    EXPECT_EQ(mixBlocks(mixer, c.blocks, c.frames), c.expected);
    EXPECT_EQ(mixer.busy(), c.music);  // every effect has played through
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMixerMixes,
    testing::Values(
        MixCase{"Silence", {}, false, 1, 3, {0, 0, 0}},
        MixCase{
            "TwoVoicesSummed", {{1000, -200, 5}, {300, 300, 300}}, false, 1, 3, {1300, 100, 305}},
        MixCase{
            "ClampedAtBothEnds", {{30000, -30000}, {10000, -10000}}, false, 1, 2, {32767, -32768}},
        // Clamped once over the whole sum: a loud pair cancelled by a third voice is exact.
        MixCase{"ClampedOnlyAtTheEnd", {{30000}, {30000}, {-30000}}, false, 1, 1, {30000}},
        MixCase{"AVoiceGoesOnInTheNextBlock", {{1, 2, 3, 4, 5}}, false, 2, 3, {1, 2, 3, 4, 5, 0}},
        MixCase{
            "AVoiceEndingMidBlockLeavesSilence", {{7, 8}, {1, 1, 1, 1}}, false, 1, 4, {8, 9, 1, 1}},
        MixCase{"WithTheMusic", {{100, 20000}}, true, 1, 3, {16484, 32767, 16384}}),
    [](const auto& info) { return info.param.name; });

TEST(SoundMixer, APlayWithEveryVoiceBusyIsDroppedAndAFreedVoiceIsUsedAgain) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music);
    for (std::size_t i = 0; i < SoundMixer::kVoices; ++i) {
        EXPECT_TRUE(mixer.play(samples({1, 1})));
    }
    EXPECT_FALSE(mixer.play(samples({1000})));
    EXPECT_EQ(mixBlocks(mixer, 1, 1), Samples{16});
    EXPECT_TRUE(mixer.busy());

    EXPECT_EQ(mixBlocks(mixer, 1, 1), Samples{16});  // every voice is done now
    EXPECT_FALSE(mixer.busy());
    EXPECT_TRUE(mixer.play(samples({1000})));
    EXPECT_EQ(mixBlocks(mixer, 1, 2), (Samples{1000, 0}));
}

TEST(SoundMixer, StoppingSamplesSilencesEveryVoiceOfThemAndNoOther) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music);
    const EffectSamples old = samples({100, 100, 100});
    ASSERT_TRUE(mixer.play(old));
    ASSERT_TRUE(mixer.play(old));
    ASSERT_TRUE(mixer.play(samples({1, 1, 1})));
    EXPECT_EQ(mixBlocks(mixer, 1, 1), Samples{201});

    mixer.stop(old);
    EXPECT_EQ(mixBlocks(mixer, 1, 2), (Samples{1, 1}));
    EXPECT_FALSE(mixer.busy());
}

TEST(SoundMixer, NothingToPlayTakesNoVoice) {
    SdlMusicChannel music(kRate);
    SoundMixer mixer(music);
    EXPECT_FALSE(mixer.play(nullptr));
    EXPECT_FALSE(mixer.play(samples({})));
    EXPECT_FALSE(mixer.busy());
}

}  // namespace
