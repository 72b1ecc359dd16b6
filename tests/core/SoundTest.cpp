/*
 * Drives the game's sound calls and checks them against the harness's log of what was played and
 * the position of the music channel. Short effects are logged by name, and streams as
 * "music:name@position" in milliseconds. The music setting gates the calls, 1 for on and 2 for
 * off, while snd, musicPos and musicPlaying carry the day's track from start through pause to
 * resume or stop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

TEST(Sound, EverySoundOfTheGameIsRegistered) {
    Harness h(1);
    platform::HeadlessAudio& audio = h.audio();
    core::GameMain& game = h.startToMenu();

    const std::vector<const core::Sound*> effects{
        &game.btn,     &game.thump,     &game.eraser, &game.cashRegister, &game.bell,
        &game.tick,    &game.ding,      &game.grunt,  &game.drumrollEnd,  &game.clockSound,
        &game.poof,    &game.raceCount, &game.raceGo, &game.powerUp,      &game.powerDown,
        &game.explode, &game.xpUp,      &game.liquid, &game.soda,         &game.applause,
        &game.burp,    &game.mmm};
    for (const core::Sound* sound : effects)
        EXPECT_TRUE(audio.isLoaded(sound->name)) << sound->name;
    // These sizes, 2 and 12, are the odds that the test of equal chances relies on.
    ASSERT_EQ(game.coins.size(), 2u);
    ASSERT_EQ(game.blips.size(), 12u);
    for (const auto* group : {&game.coins, &game.blips}) {
        for (const core::Sound* sound : *group)
            EXPECT_TRUE(audio.isLoaded(sound->name)) << sound->name;
    }
    for (const core::Sound* stream : {&game.music01, &game.music02, &game.drumroll}) {
        EXPECT_TRUE(audio.isStream(stream->name)) << stream->name;
    }
}

TEST(Sound, WithSoundOffNothingPlaysAtAll) {
    Harness h;
    auto& game = h.startToMenu();
    game.music = 2;
    game.playSound(game.btn);
    game.playRandomSound(game.blips);
    game.playMusic();
    game.pauseMusic();
    game.playMusic(true);
    game.stopMusic();
    game.playDrumroll();
    game.stopDrumroll();
    EXPECT_TRUE(h.sounds().empty());
    // A start refused because sound is off must not mark a track as playing either.
    EXPECT_FALSE(game.musicPlaying);
}

TEST(Sound, TheSettingIsReadAtEachCall) {
    Harness h;
    auto& game = h.startToMenu();
    game.music = 2;
    game.playSound(game.ding);
    game.music = 1;
    game.playSound(game.bell);
    // The ding asked for while sound was off is dropped, not held back until it is on again.
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"bell"});
}

TEST(Sound, GroupMembersComeWithEqualChancesAndTheDrawDoesNotDependOnTheSetting) {
    Harness h(11);
    auto& game = h.startToMenu();
    // Gives each of the 12 blips about 200 plays and each of the 2 coins about 1200. The
    // tolerances of 60 and 120 are over four standard deviations, so an even draw stays well
    // inside them.
    constexpr int kDraws = 2400;
    for (int i = 0; i < kDraws; ++i) game.playRandomSound(game.blips);
    for (int i = 0; i < kDraws; ++i) game.playRandomSound(game.coins);
    std::map<std::string, int> counts;
    for (const std::string& name : h.sounds()) ++counts[name];
    // 12 blips and 2 coins: every member came up at least once and nothing else was played.
    ASSERT_EQ(counts.size(), 14u);
    for (const core::Sound* blip : game.blips)
        EXPECT_NEAR(counts[blip->name], kDraws / 12, 60) << blip->name;
    for (const core::Sound* coin : game.coins)
        EXPECT_NEAR(counts[coin->name], kDraws / 2, 120) << coin->name;

    // The same draws are made with sound off, so the rest of the game plays the same.
    Harness silent(11), heard(11);
    auto& off = silent.startToMenu();
    auto& on = heard.startToMenu();
    off.music = 2;
    for (int i = 0; i < 5; ++i) {
        off.playRandomSound(off.coins);
        on.playRandomSound(on.coins);
    }
    // The next bits agree only if both games have drawn equally often, so skipping the draw when
    // sound is off would fail here.
    EXPECT_EQ(off.random.nextBits(), on.random.nextBits());
}

TEST(Sound, EachDayDrawsItsTrackAboutHalfTheTimeAndPlaysItFromTheStart) {
    Harness h(5);
    auto& game = h.startToMenu();
    int first = 0;
    constexpr int kDays = 1000;
    for (int day = 0; day < kDays; ++day) {
        game.playMusic();
        ASSERT_EQ(h.sounds().back(), "music:" + game.snd.name + "@0");
        // Adds 1 on the days that drew music01, which should be about 500 of the 1000.
        first += game.snd.name == "music01";
        game.stopMusic();
    }
    EXPECT_NEAR(first, kDays / 2, 60);
}

TEST(Sound, APausedDayResumesTheSameTrackWhereItStopped) {
    Harness h;
    auto& game = h.startToMenu();
    game.playMusic();
    const std::string track = game.snd.name;
    h.advance(5000);
    game.pauseMusic();
    EXPECT_DOUBLE_EQ(game.musicPos, 5000);
    // A pause keeps the flag set: the track still counts as started, only halted at musicPos.
    EXPECT_TRUE(game.musicPlaying);
    h.advance(20000);  // paused: the position stands still
    game.playMusic(true);
    EXPECT_EQ(h.sounds().back(), "music:" + track + "@5000");
    h.advance(3000);
    game.pauseMusic();
    // 5000 before the pause and 3000 after it; the 20000 spent paused are not counted.
    EXPECT_DOUBLE_EQ(game.musicPos, 8000);
}

TEST(Sound, APausedDayLeftForAMenuLeavesTheNextDayToDrawAFreshTrack) {
    Harness h(3);
    auto& game = h.startToMenu();
    int changed = 0;
    constexpr int kDays = 200;
    for (int day = 0; day < kDays; ++day) {
        game.playMusic();
        const std::string paused = game.snd.name;
        h.advance(4000);
        game.pauseMusic();  // then the player leaves for the day menu
        // Without the true argument the paused position is ignored and a track is drawn again.
        // Over 200 days about 100 should differ from the paused one; always resuming would give 0.
        game.playMusic();   // the next day
        ASSERT_EQ(h.sounds().back(), "music:" + game.snd.name + "@0");
        changed += game.snd.name != paused;
        game.stopMusic();
    }
    EXPECT_NEAR(changed, kDays / 2, 30);
}

TEST(Sound, StopMusicStopsOnlyATrackThatWasStarted) {
    Harness h;
    auto& game = h.startToMenu();
    game.playDrumroll();  // on the music channel, but not a track
    h.advance(300);
    game.stopMusic();
    h.advance(300);
    // 300 before stopMusic and 300 after: the roll never set musicPlaying, so the stop left the
    // channel alone.
    EXPECT_DOUBLE_EQ(game.audio.musicPosition(), 600);  // still rolling

    game.playMusic();
    game.music = 2;  // silenced while in the background
    game.stopMusic();
    // With sound off stopMusic does nothing and keeps the flag, so the call made once sound is
    // back can still stop the track.
    EXPECT_TRUE(game.musicPlaying);
    game.music = 1;
    game.stopMusic();
    EXPECT_FALSE(game.musicPlaying);
    const double stopped = game.audio.musicPosition();
    h.advance(1000);
    EXPECT_DOUBLE_EQ(game.audio.musicPosition(), stopped);
}

TEST(Sound, TheDrumrollPlaysOnTheMusicChannelAndIsCutShort) {
    Harness h;
    auto& game = h.startToMenu();
    game.playDrumroll();
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"music:drumroll@0"});
    h.advance(400);
    game.stopDrumroll();
    h.advance(400);
    // Stays at the 400 reached when the roll was cut, though another 400 have passed.
    EXPECT_DOUBLE_EQ(game.audio.musicPosition(), 400);
    EXPECT_TRUE(game.snd.name.empty());  // the day's track is not the roll
    EXPECT_FALSE(game.musicPlaying);
}

}  // namespace
