/*
 * Feeds a music channel streams of known level and takes its output in blocks, as a mixer would,
 * checking samples, position and busy state. The steady level makes the fades at a late start and
 * at a stop readable from the samples alone. For unheard play a hand-moved clock replaces real
 * time, and a counting stream shows whether anything was rendered.
 */
#include "platform/sdl/SdlMusicChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using platform::SdlMusicChannel;

constexpr int kRate = 22050;
// 22050 frames a second make 220.5 frames in 10 ms, taken up to a whole frame.
constexpr int kFadeFrames = 221;  // 10 ms

// A steady level for `ms`, then silence: the ramps show plainly.
class Level : public platform::Stream {
  public:
    explicit Level(double ms) : ms_(ms) {}
    double lengthMs() const override { return ms_; }
    void render(int rate, std::int64_t first, std::span<float> out) const override {
        for (std::size_t i = 0; i < out.size(); ++i) {
            // Time comes from the absolute frame, so the level is the same however the mixer
            // splits its blocks. With 10 ms, frame 220 (9.98 ms) still sounds and frame 221 (10.02
            // ms) is silent.
            out[i] = (first + static_cast<std::int64_t>(i)) * 1000.0 / rate < ms_ ? 0.5f : 0.0f;
        }
    }

  private:
    double ms_;
};

// A stream that counts the frames it was asked to render.
class Counted : public Level {
  public:
    using Level::Level;
    void render(int rate, std::int64_t first, std::span<float> out) const override {
        rendered += out.size();
        Level::render(rate, first, out);
    }
    // Mutable so that the const render can count.
    mutable std::size_t rendered = 0;
};

// What the mixer would take next from the channel.
std::vector<std::int16_t> mix(SdlMusicChannel& channel, std::size_t frames) {
    std::vector<std::int16_t> out(frames, 1);  // silence must be written, not assumed
    channel.mix(out);
    return out;
}

TEST(SdlMusicChannel, PlaysFromTheStartAtFullLevelAndCountsTheFrames) {
    SdlMusicChannel channel(kRate);
    channel.play(std::make_shared<Level>(1000), 0);
    const auto out = mix(channel, 512);
    // 0.5 of 32768 is 16384; a start at 0 has no ramp, so the first sample is already full.
    EXPECT_EQ(out.front(), 16384);
    EXPECT_EQ(out.back(), 16384);
    EXPECT_DOUBLE_EQ(channel.positionMs(), 512 * 1000.0 / kRate);
    EXPECT_TRUE(channel.busy());
}

TEST(SdlMusicChannel, StartingLaterRampsUpAndStoppingRampsDownWithoutAClick) {
    SdlMusicChannel channel(kRate);
    channel.play(std::make_shared<Level>(1000), 500);
    auto out = mix(channel, 512);
    EXPECT_LT(out.front(), 16384 / 100);
    for (int i = 1; i < kFadeFrames; ++i) EXPECT_GE(out[i], out[i - 1]);
    EXPECT_EQ(out[kFadeFrames + 5], 16384);

    channel.stop();
    // Taken before the fade-out is mixed: those frames must not move the position, as the last
    // check shows.
    const double stoppedAt = channel.positionMs();
    EXPECT_NEAR(stoppedAt, 500 + 512 * 1000.0 / kRate, 0.05);
    out = mix(channel, 512);
    EXPECT_GT(out.front(), 16384 * 9 / 10);
    for (int i = 1; i < kFadeFrames; ++i) EXPECT_LE(out[i], out[i - 1]);
    EXPECT_EQ(out[kFadeFrames + 5], 0);
    EXPECT_FALSE(channel.busy());
    EXPECT_EQ(mix(channel, 64), std::vector<std::int16_t>(64, 0));
    EXPECT_EQ(channel.positionMs(), stoppedAt);
}

TEST(SdlMusicChannel, EndsAtTheStreamsEndAndStartingPastItPlaysNothing) {
    SdlMusicChannel channel(kRate);
    channel.play(std::make_shared<Level>(10), 0);  // 221 frames long
    mix(channel, 512);
    EXPECT_FALSE(channel.busy());
    // 221 frames last 10.02 ms, which the tolerance allows.
    EXPECT_NEAR(channel.positionMs(), 10, 0.05);

    channel.play(std::make_shared<Level>(10), 5000);
    EXPECT_FALSE(channel.busy());
    EXPECT_NEAR(channel.positionMs(), 10, 0.05);
    EXPECT_EQ(mix(channel, 64), std::vector<std::int16_t>(64, 0));
}

TEST(SdlMusicChannel, AnUnheardStreamRendersNothingAndKeepsItsPositionOnRealTime) {
    // The channel reads this variable through the lambda, so adding to it passes time in
    // milliseconds without waiting.
    double now = 1000;
    SdlMusicChannel channel(kRate, [&] { return now; });
    const auto stream = std::make_shared<Counted>(2000);
    channel.playUnheard(stream, 200);
    EXPECT_FALSE(channel.busy());  // nothing for the mixer
    EXPECT_EQ(mix(channel, 512), std::vector<std::int16_t>(512, 0));
    now += 300;
    EXPECT_NEAR(channel.positionMs(), 500, 0.05);

    // Paused where it would have been, and resumed from there.
    channel.stop();
    now += 5000;
    EXPECT_NEAR(channel.positionMs(), 500, 0.05);
    channel.playUnheard(stream, channel.positionMs());
    now += 250;
    EXPECT_NEAR(channel.positionMs(), 750, 0.05);

    // It ends at the stream's end, as a heard one does.
    now += 10'000;
    EXPECT_NEAR(channel.positionMs(), 2000, 0.05);
    channel.playUnheard(stream, 5000);
    EXPECT_NEAR(channel.positionMs(), 2000, 0.05);
    EXPECT_EQ(stream->rendered, 0u);

    // Heard again from the position it kept.
    channel.playUnheard(stream, 100);
    now += 400;
    // Stopping holds the position at 100 + 400 = 500, from which the heard play starts.
    channel.stop();
    channel.play(stream, channel.positionMs());
    mix(channel, 512);
    EXPECT_EQ(stream->rendered, 512u);
    EXPECT_NEAR(channel.positionMs(), 500 + 512 * 1000.0 / kRate, 0.05);
}

}  // namespace
