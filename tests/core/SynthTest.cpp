#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/synth/Arrangement.h"
#include "core/synth/Drumroll.h"
#include "core/synth/Effects.h"
#include "core/synth/Notation.h"
#include "core/synth/Score.h"
#include "core/synth/Tunes.h"

namespace {

using namespace core::synth;

constexpr int kRate = 22050;  // as the game plays them

struct LengthRange {
    double lowMs, highMs;
};

// What each sound is for decides how long it may be.
const std::map<std::string, LengthRange>& lengths() {
    static const std::map<std::string, LengthRange> kLengths{
        {"btn", {40, 100}},
        {"thump", {200, 400}},
        {"eraser", {450, 800}},
        {"register", {700, 1300}},
        {"bell", {1000, 1800}},
        {"tick", {20, 80}},
        {"ding", {700, 1500}},
        {"grunt", {300, 600}},
        {"drumrollEnd", {1200, 2500}},
        {"clock", {600, 1200}},
        {"coins01", {300, 700}},
        {"coins02", {300, 700}},
        {"poof", {350, 700}},
        {"raceCount", {250, 600}},
        {"raceGo", {500, 1000}},
        {"powerUp", {400, 800}},
        {"powerDown", {400, 800}},
        {"explode", {1000, 2000}},
        {"xpUp", {1500, 2500}},
        {"liquid", {800, 1500}},
        {"soda", {900, 1800}},
        {"applause", {2500, 4000}},
        {"burp", {400, 800}},
        {"mmm", {500, 1000}},
        {"blip01", {150, 300}},
        {"blip02", {150, 300}},
        {"blip03", {150, 300}},
        {"blip04", {150, 300}},
        {"blip05", {150, 300}},
        {"blip06", {150, 300}},
        {"blip07", {150, 300}},
        {"blip08", {150, 300}},
        {"blip09", {150, 300}},
        {"blip10", {150, 300}},
        {"blip11", {150, 300}},
        {"blip12", {150, 300}},
        // The roll must outlast the results' count-out (0.7 s) before its crash.
        {"drumroll", {1500, 3000}},
        // A day can run past 100 s, and the tracks are not looped.
        {"music01", {110000, 140000}},
        {"music02", {110000, 140000}},
    };
    return kLengths;
}

platform::Pcm toPcm(const Signal& signal) {
    platform::Pcm pcm;
    pcm.sampleRate = signal.rate();
    for (float x : signal.samples())
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(x * 32767)));
    return pcm;
}

std::map<std::string, platform::Pcm> renderEverySound() {
    std::map<std::string, platform::Pcm> sounds;
    for (const auto& [name, recipe] : allEffects()) sounds[name] = recipe(kRate);
    sounds["drumroll"] = toPcm(renderAll(*drumroll(), kRate));
    sounds["music01"] = toPcm(renderAll(*scoreOf(pizzaParlourSwing()), kRate));
    sounds["music02"] = toPcm(renderAll(*scoreOf(crustRushGalop()), kRate));
    return sounds;
}

TEST(Synth, EverySoundIsInRangeStaysBelowFullScaleAndStartsAndEndsInSilence) {
    const auto sounds = renderEverySound();
    ASSERT_EQ(sounds.size(), lengths().size());
    for (const auto& [name, pcm] : sounds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(lengths().count(name));
        const LengthRange range = lengths().at(name);
        EXPECT_EQ(pcm.sampleRate, kRate);
        EXPECT_GE(pcm.lengthMs(), range.lowMs);
        EXPECT_LE(pcm.lengthMs(), range.highMs);

        const auto& s = pcm.samples;
        ASSERT_GT(s.size(), 200u);
        int peak = 0;
        for (std::int16_t x : s) peak = std::max(peak, std::abs(int{x}));
        EXPECT_LT(peak, 32767 * 0.9);  // room for sounds that play at once
        EXPECT_GT(peak, 32767 * 0.1);  // and heard

        // No click in or out: the first and last samples are silent, the first
        // millisecond rises from there and the last 5 ms have died away.
        EXPECT_LE(std::abs(s.front()), 64);
        EXPECT_LE(std::abs(s.back()), 64);
        const std::size_t ms = kRate / 1000;
        for (std::size_t i = 0; i < ms; ++i) EXPECT_LT(std::abs(int{s[i]}), peak / 2) << i;
        for (std::size_t i = s.size() - 5 * ms; i < s.size(); ++i) {
            EXPECT_LT(std::abs(int{s[i]}), 32767 / 50) << i;
        }
    }
}

TEST(Synth, MakingASoundAgainGivesTheSameSamples) {
    for (const auto& [name, recipe] : allEffects()) {
        EXPECT_EQ(recipe(kRate).samples, recipe(kRate).samples) << name;
    }
}

// A stretch rendered on its own equals the same frames of a longer render, so starting
// a stream from any position is exact.
TEST(Synth, AStreamRendersTheSameFromAnyFrame) {
    const auto check = [](const platform::Stream& stream, std::int64_t from, std::size_t frames) {
        std::vector<float> longer(frames + 3000), alone(frames);
        stream.render(kRate, from - 3000, longer);
        stream.render(kRate, from, alone);
        EXPECT_TRUE(std::equal(alone.begin(), alone.end(), longer.begin() + 3000)) << from;
    };
    const auto roll = drumroll();
    for (std::int64_t from : {3000, 9001, 17640}) check(*roll, from, 700);
    const auto track = scoreOf(crustRushGalop());
    for (std::int64_t from : {3000, 61 * kRate + 77, 118 * kRate}) check(*track, from, 2 * kRate);

    std::vector<float> pastTheEnd(100, 1.0f);
    roll->render(kRate, static_cast<std::int64_t>(roll->lengthMs() * kRate / 1000) + 10,
                 pastTheEnd);
    EXPECT_EQ(pastTheEnd, std::vector<float>(100, 0.0f));
}

TEST(Synth, TheRollKeepsGoingThroughTheCountOutAndThenCrashes) {
    const auto roll = drumroll();
    const std::vector<Note>& notes = roll->notes();
    double last = 0;
    for (const Note& note : notes) {
        if (note.start < 0.7) {
            EXPECT_LT(note.start - last, 0.07);  // strokes close enough to roll
        }
        last = note.start;
    }
    EXPECT_GE(last, 0.7);  // the results count out in 0.7 s
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [&](const Note& note) {
        return note.instrument == Instrument::Crash && note.start == last;
    }));
}

TEST(Synth, EveryBarOfBothTunesIsFullAndReadable) {
    for (const Tune& tune : {pizzaParlourSwing(), crustRushGalop()}) {
        for (const Section* section : tune.sections) {
            SCOPED_TRACE(std::string(section->melody.substr(0, 24)));
            const auto chords = readChords(section->chords);
            const auto melody = readMelody(section->melody);
            ASSERT_EQ(chords.size(), melody.size());
            for (std::size_t bar = 0; bar < melody.size(); ++bar) {
                int eighths = 0;
                for (const WrittenNote& note : melody[bar]) {
                    eighths += note.eighths;
                    EXPECT_TRUE(note.rest || note.midi >= 0) << "bar " << bar;
                }
                EXPECT_EQ(eighths, 8) << "bar " << bar;
                for (const Chord& chord : chords[bar])
                    EXPECT_FALSE(chord.intervals.empty()) << "bar " << bar;
            }
        }
    }
}

TEST(Synth, ReadsPitchesAndChords) {
    const std::map<std::string, int> pitches{{"c4", 60},  {"a4", 69},  {"f#5", 78}, {"bb3", 58},
                                             {"cb4", 59}, {"g#2", 44}, {"h3", -1},  {"c", -1},
                                             {"c4x", -1}, {"", -1}};
    for (const auto& [pitch, midi] : pitches) EXPECT_EQ(midiOf(pitch), midi) << pitch;
    EXPECT_DOUBLE_EQ(hzOf(69), 440);

    const auto bars = readChords("C | Dm7 G7 | F#dim");
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0][0].intervals, (std::vector<int>{0, 4, 7}));
    ASSERT_EQ(bars[1].size(), 2u);
    EXPECT_EQ(bars[1][1].root, 7);
    EXPECT_EQ(bars[1][1].at, 4);
    EXPECT_EQ(bars[1][1].eighths, 4);
    EXPECT_EQ(bars[2][0].root, 6);
    EXPECT_EQ(bars[2][0].intervals, (std::vector<int>{0, 3, 6}));
}

}  // namespace
