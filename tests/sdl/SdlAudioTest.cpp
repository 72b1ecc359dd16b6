#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/Threads.h"

namespace {

using namespace std::chrono_literals;
using platform::Pcm;
using platform::SdlAudio;

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // Keeps only the pointer to the name, so the name must outlive the object; the string literals
    // used here do. The value is copied by setenv and may be a temporary.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv gave.
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that was not set before is removed again, since an empty one is not the
            // same as none.
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// SDL's audio on the driver the environment names, as the program starts it, for the
// life of the object.
class AudioSubsystem {
  public:
    AudioSubsystem() { SDL_InitSubSystem(SDL_INIT_AUDIO); }
    ~AudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
    AudioSubsystem(const AudioSubsystem&) = delete;
    AudioSubsystem& operator=(const AudioSubsystem&) = delete;
};

// Makes no samples itself: the returned recipe does so when called with a rate, and holds its own
// copies of hz and ms because it outlives this call. At a rate of 22050, 300 ms become 22050 * 300
// / 1000 = 6615 samples.
platform::PcmRecipe tone(double hz, int ms) {
    return [hz, ms](int rate) {
        Pcm pcm;
        pcm.sampleRate = rate;
        pcm.samples.resize(static_cast<std::size_t>(rate) * ms / 1000);
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            pcm.samples[i] = static_cast<std::int16_t>(
                12000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        }
        return pcm;
    };
}

// A quiet 330 Hz stream that keeps no playing position: each sample follows from its absolute
// frame number, so rendering may begin anywhere and in blocks of any size. Its peak of 0.1 is
// about 3277 in 16 bits, well below the 8000 that the mixing test asks for, so music alone cannot
// pass that check.
class ToneStream : public platform::Stream {
  public:
    explicit ToneStream(double ms) : ms_(ms) {}
    double lengthMs() const override { return ms_; }
    void render(int rate, std::int64_t first, std::span<float> out) const override {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(first + static_cast<std::int64_t>(i)) / rate;
            out[i] = t * 1000 < ms_
                         ? static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * 330 * t))
                         : 0;
        }
    }

  private:
    double ms_;
};

// The samples the disk driver wrote, mono 16-bit as the device was opened.
std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty vector, and an odd byte at the end is dropped
    // because the read of a whole sample fails.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

// Gives 0 for no samples, so callers that expect silence must first check that there is something
// to measure. The absolute value is taken as an int, so -32768 gives 32768 without overflow.
int loudest(std::span<const std::int16_t> samples) {
    int level = 0;
    for (const std::int16_t sample : samples) level = std::max(level, std::abs(sample));
    return level;
}

// Checks every 10 ms and once more after the last delay, so a condition met during that delay
// still counts. Only the delays are added up, so the real wait can be somewhat longer.
template <class Condition>
bool waitFor(Condition condition, std::chrono::milliseconds longest) {
    for (auto waited = 0ms; waited < longest; waited += 10ms) {
        if (condition()) return true;
        SDL_Delay(10);
    }
    return condition();
}

// SDL's disk driver, writing the mix into a file of the test's own.
class DiskAudio : public ::testing::Test {
  protected:
    std::vector<std::int16_t> mixed() const { return readSamples(file_); }

  private:
    platform::TempFolder folder_;
    const std::filesystem::path file_ = folder_.path() / "mix.raw";
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv output_{"SDL_DISKAUDIOFILE", file_.string()};
    AudioSubsystem audio_;
};

TEST_F(DiskAudio, MixesEffectsAndMusicAndCountsTheMusicPosition) {
    {
        SdlAudio audio;
        if (!audio.open()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
        audio.load("tone", tone(440, 300));
        audio.loadStream("track", std::make_shared<ToneStream>(1000));
        EXPECT_EQ(audio.musicPosition(), 0);
        audio.play("tone");
        audio.playMusic("track", 200);
        SDL_Delay(300);
        // About 500 is expected, 200 from the start plus 300 of playing, but the bounds are wide
        // because the delay and the device's pace vary.
        const double playing = audio.musicPosition();
        EXPECT_GT(playing, 200);
        EXPECT_LE(playing, 1000);

        audio.stopMusic();
        const double stopped = audio.musicPosition();
        SDL_Delay(50);
        EXPECT_EQ(audio.musicPosition(), stopped);

        audio.playMusic("track", 5000);  // past the end: nothing left to play
        // The position is held at the track's length, not at the 5000 asked for.
        EXPECT_DOUBLE_EQ(audio.musicPosition(), 1000);
    }

    // The local variable hides the method of the same name, hence this->.
    const std::vector<std::int16_t> mixed = this->mixed();
    ASSERT_FALSE(mixed.empty());
    // The effect, made and played (12000 taken down by the mix's headroom), with the music.
    EXPECT_GT(loudest(mixed), 8000);
}

TEST_F(DiskAudio, ReplacingAnEffectSilencesItsPlays) {
    {
        SdlAudio audio;
        if (!audio.open()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
        // At 5000 ms the tone far outlasts the test, so silence at the end can come only from the
        // replacement, not from the effect running out.
        audio.load("tone", tone(440, 5000));
        audio.play("tone");
        // A second play of the same name, so that silencing just one of them would still be heard
        // in the tail.
        audio.play("tone");
        SDL_Delay(300);
        audio.load("tone", tone(440, 5000));
        SDL_Delay(300);
    }

    const std::vector<std::int16_t> mixed = this->mixed();
    const std::size_t tail = SdlAudio::kSampleRate / 10;  // the last 100 ms
    // Keeps the iterators below inside the vector, and the tail from being empty, which would pass
    // as silent.
    ASSERT_GT(mixed.size(), 2 * tail);
    EXPECT_GT(loudest({mixed.begin(), mixed.end() - tail}), 10000);
    EXPECT_EQ(loudest({mixed.end() - tail, mixed.end()}), 0);
}

TEST_F(DiskAudio, ClosesTheDeviceWhenSilentAndOpensItToPlay) {
    if constexpr (!platform::kHasThreads) GTEST_SKIP() << "a build without threads never closes it";
    SdlAudio audio(100ms);
    if (!audio.open()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
    EXPECT_TRUE(waitFor([&] { return !audio.isOpen(); }, 2000ms));

    audio.loadStream("track", std::make_shared<ToneStream>(1000));
    audio.playMusic("track", 0);
    EXPECT_TRUE(audio.isOpen());
    SDL_Delay(400);  // the music keeps it open
    EXPECT_TRUE(audio.isOpen());
    audio.stopMusic();
    EXPECT_TRUE(waitFor([&] { return !audio.isOpen(); }, 2000ms));

    audio.load("tone", tone(440, 50));
    audio.play("tone");
    EXPECT_TRUE(audio.isOpen());
}

TEST_F(DiskAudio, WithoutThreadsTheDeviceStaysOpenThroughSilence) {
    if constexpr (platform::kHasThreads) GTEST_SKIP() << "for a build without threads";
    SdlAudio audio(100ms);
    if (!audio.open()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
    // A browser may keep a sound silent that starts outside a touch: once woken by
    // one, the device stays open.
    SDL_Delay(400);
    EXPECT_TRUE(audio.isOpen());
    audio.load("tone", tone(440, 50));
    audio.play("tone");  // made at once, on this thread
    EXPECT_TRUE(audio.isOpen());
}

// A tone stream that counts the frames rendered of it.
class CountedStream : public ToneStream {
  public:
    using ToneStream::ToneStream;
    void render(int rate, std::int64_t first, std::span<float> out) const override {
        rendered += out.size();
        ToneStream::render(rate, first, out);
    }
    mutable std::size_t rendered = 0;
};

// With no device, or one that plays to nobody, nothing is made, but the music's
// position runs on as if it played, so a pause and a resume find it where it would be.
class SilentAudio : public ::testing::TestWithParam<const char*> {};

TEST_P(SilentAudio, MakesNoSoundAndKeepsTheMusicsPosition) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    AudioSubsystem sdlAudio;
    SdlAudio audio;
    EXPECT_FALSE(audio.open());
    int made = 0;
    audio.load("tone", [&](int rate) {
        ++made;
        return tone(440, 100)(rate);
    });
    const auto track = std::make_shared<CountedStream>(10'000);
    audio.loadStream("track", track);
    audio.play("tone");
    audio.playMusic("track", 50);
    SDL_Delay(200);
    audio.stopMusic();
    const double paused = audio.musicPosition();
    EXPECT_GE(paused, 250);
    EXPECT_LT(paused, 5000);
    SDL_Delay(100);
    EXPECT_EQ(audio.musicPosition(), paused);

    audio.playMusic("track", paused);
    SDL_Delay(100);
    EXPECT_GE(audio.musicPosition(), paused + 100);
    audio.playMusic("track", 20'000);  // past the end: it has ended
    EXPECT_DOUBLE_EQ(audio.musicPosition(), 10'000);

    SDL_Delay(100);  // an effect's maker would have run by now
    EXPECT_EQ(made, 0);
    EXPECT_EQ(track->rendered, 0u);
    EXPECT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.busy());
}

INSTANTIATE_TEST_SUITE_P(NoDeviceAndTheDummyDriver, SilentAudio,
                         ::testing::Values("no-such-driver", "dummy"));

TEST(SdlAudio, UnloadedNamesDoNothing) {
    AudioSubsystem sdlAudio;
    SdlAudio audio;
    audio.play("nothing");
    audio.playMusic("nothing", 100);
    EXPECT_EQ(audio.musicPosition(), 0);
}

}  // namespace
