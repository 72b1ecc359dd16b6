#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using platform::Pcm;
using platform::SdlAudio;

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

Pcm tone(double hz, int ms) {
    Pcm pcm;
    pcm.samples.resize(static_cast<std::size_t>(pcm.sampleRate) * ms / 1000);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        pcm.samples[i] = static_cast<std::int16_t>(
            12000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / pcm.sampleRate));
    }
    return pcm;
}

TEST(SdlAudio, MixesSoundsAndCountsTheMusicPositionFromItsStart) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "mix.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    {
        SdlAudio audio;
        if (!audio.available()) GTEST_SKIP() << "no disk audio driver: " << SDL_GetError();
        audio.load("tone", tone(440, 1000));
        EXPECT_EQ(audio.musicPosition(), 0);
        audio.play("tone");
        audio.playMusic("tone", 200);
        SDL_Delay(300);
        const double playing = audio.musicPosition();
        EXPECT_GT(playing, 200);
        EXPECT_LE(playing, 1000);

        audio.stopMusic();
        const double stopped = audio.musicPosition();
        SDL_Delay(50);
        EXPECT_EQ(audio.musicPosition(), stopped);

        audio.playMusic("tone", 5000);  // past the end: nothing left to play
        EXPECT_DOUBLE_EQ(audio.musicPosition(), 1000);
    }

    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> mixed;
    std::int16_t sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) mixed.push_back(sample);
    ASSERT_FALSE(mixed.empty());
    const auto loudest = std::max_element(mixed.begin(), mixed.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 6000);
}

TEST(SdlAudio, WithoutADeviceEveryCallDoesNothing) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    EXPECT_FALSE(audio.available());
    audio.load("tone", tone(440, 100));
    audio.play("tone");
    audio.playMusic("tone", 50);
    audio.stopMusic();
    EXPECT_EQ(audio.musicPosition(), 0);
}

TEST(SdlAudio, UnloadedNamesDoNothing) {
    SdlAudio audio;  // on whatever driver the tests run with
    audio.play("nothing");
    audio.playMusic("nothing", 100);
    EXPECT_EQ(audio.musicPosition(), 0);
}

}  // namespace
