#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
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
        {"register", {700, 1500}},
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
        {"powerUp", {400, 900}},
        {"powerDown", {400, 900}},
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

// Where a sound jumps most between neighbouring samples for its own waveform: the jump
// as a multiple of the largest jump within a millisecond either side of it (counting a
// few steps of 16 bits at least, for the quiet stretches). A tone's jumps change little
// from one sample to the next and a noise's lie all around it, but a step, a click,
// stands out alone.
struct Step {
    double ratio = 0;
    std::size_t at = 0;
};

Step sharpestStep(const std::vector<std::int16_t>& s) {
    constexpr std::size_t kAround = kRate / 1000;
    constexpr int kQuiet = 8;
    std::vector<int> jumps(s.size(), 0);
    for (std::size_t i = 1; i < s.size(); ++i) jumps[i] = std::abs(s[i] - s[i - 1]);
    Step sharpest;
    for (std::size_t i = 1; i < s.size(); ++i) {
        int around = 0;
        for (std::size_t j = i > kAround ? i - kAround : 1; j < std::min(s.size(), i + kAround + 1);
             ++j) {
            if (j != i) around = std::max(around, jumps[j]);
        }
        const double ratio = static_cast<double>(jumps[i]) / (around + kQuiet);
        if (ratio > sharpest.ratio) sharpest = {ratio, i};
    }
    return sharpest;
}

TEST(Synth, NoSoundClicks) {
    for (const auto& [name, pcm] : renderEverySound()) {
        const Step step = sharpestStep(pcm.samples);
        EXPECT_LT(step.ratio, 3) << name << " at " << 1000.0 * step.at / kRate << " ms";
    }
}

// A sound's energy by frequency: |X_k|^2 of its discrete Fourier transform, for the
// bins k = 0 to N/2, bin k lying at k * rate / N Hz.
std::vector<double> powerSpectrum(const std::vector<float>& x) {
    const std::size_t n = x.size();
    std::vector<double> power(n / 2 + 1);
    for (std::size_t k = 0; k < power.size(); ++k) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * k / n);
        std::complex<double> phase = 1, sum = 0;
        for (float sample : x) {
            sum += static_cast<double>(sample) * phase;
            phase *= turn;
        }
        power[k] = std::norm(sum);
    }
    return power;
}

// The share of the energy between `lowHz` and `highHz`.
double shareBetween(const std::vector<double>& power, double lowHz, double highHz) {
    const double binHz = kRate / 2.0 / static_cast<double>(power.size() - 1);
    double in = 0, all = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        all += power[k];
        if (k * binHz >= lowHz && k * binHz <= highHz) in += power[k];
    }
    return in / all;
}

std::vector<float> asFloats(const platform::Pcm& pcm) {
    return {pcm.samples.begin(), pcm.samples.end()};
}

const platform::PcmRecipe& recipeOf(const EffectList& effects, const std::string& name) {
    return std::find_if(effects.begin(), effects.end(),
                        [&](const auto& e) { return e.first == name; })
        ->second;
}

// A phone's speaker plays little below 200 Hz: a refusal down there is felt on a
// desk's speakers and not heard on a phone.
TEST(Synth, TheRefusalKnocksWhereAPhoneSpeakerPlays) {
    const auto power = powerSpectrum(asFloats(recipeOf(allEffects(), "thump")(kRate)));
    EXPECT_GT(shareBetween(power, 200, kRate / 2), 0.8);
    EXPECT_GT(shareBetween(power, 200, 500), 0.6);
}

// The sounds that end on a ring or a dying voice have rung out when the last 30 ms ease
// them to silence: just before that, they are 40 dB below their peak. The blips are the
// sound heard most often.
TEST(Synth, RingingSoundsRingOutBeforeTheyEnd) {
    const auto effects = allEffects();
    std::vector<std::string> ringing{"thump",   "register", "bell",      "ding",
                                     "grunt",   "clock",    "coins01",   "coins02",
                                     "explode", "powerUp",  "powerDown", "xpUp"};
    for (const auto& [name, recipe] : effects) {
        if (name.starts_with("blip")) ringing.push_back(name);
    }
    ASSERT_EQ(ringing.size(), 24u);
    for (const std::string& name : ringing) {
        const std::vector<std::int16_t> s = recipeOf(effects, name)(kRate).samples;
        const std::size_t easedOut = s.size() - 30 * kRate / 1000;
        int peak = 0, before = 0;
        for (std::int16_t x : s) peak = std::max(peak, std::abs(int{x}));
        for (std::size_t i = easedOut - 20 * kRate / 1000; i < easedOut; ++i)
            before = std::max(before, std::abs(int{s[i]}));
        EXPECT_LT(before, peak / 100)
            << name << ": " << std::round(200 * std::log10(std::max(before, 1) / double(peak))) / 10
            << " dB";
    }
}

// A cymbal is a clangour of partials; a ride with a pitch of its own, struck on every
// beat, whistles that pitch through a whole track. No band of 50 Hz above 2 kHz (where
// the cymbal lies) carries a tenth of its energy there.
TEST(Synth, NoPitchRingsThroughTheRide) {
    const Score ride({Note{0, 0, 0, 1, Instrument::Ride}}, 1);
    const auto power = powerSpectrum(renderAll(ride, kRate).samples());
    const double binHz = kRate / 2.0 / static_cast<double>(power.size() - 1);
    const auto from = static_cast<std::size_t>(2000 / binHz);
    const auto half = static_cast<std::size_t>(25 / binHz);
    double above = 0, strongest = 0;
    for (std::size_t k = from; k < power.size(); ++k) above += power[k];
    for (std::size_t k = from + half; k + half < power.size(); ++k) {
        double band = 0;
        for (std::size_t j = k - half; j <= k + half; ++j) band += power[j];
        strongest = std::max(strongest, band);
    }
    EXPECT_LT(strongest / above, 0.1);
}

// A sound's level where a phone's speaker plays it: the loudest 100 ms of the sound
// above 500 Hz (through two second-order high-passes there), in dB of full scale.
double levelAbove500Hz(const platform::Pcm& pcm) {
    constexpr double kHz = 500, kQ = std::numbers::sqrt2 / 2;
    const double w = 2 * std::numbers::pi * kHz / kRate, alpha = std::sin(w) / (2 * kQ);
    const double a0 = 1 + alpha, c = std::cos(w);
    const double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    std::vector<double> x(pcm.samples.begin(), pcm.samples.end());
    for (double& v : x) v /= 32768;
    for (int pass = 0; pass < 2; ++pass) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
    const std::size_t window = kRate / 10;
    double loudest = 0, sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sum += x[i] * x[i];
        if (i >= window) sum -= x[i - window] * x[i - window];
        loudest = std::max(loudest, sum / static_cast<double>(std::min(i + 1, window)));
    }
    return 10 * std::log10(std::max(loudest, 1e-12));
}

// A phone's speaker plays little below 500 Hz or so: there every effect is heard about
// as loud as the others, none more than 9 dB behind their middle (a hum 12 dB behind
// the rest was lost on a phone). The deepest, the burp, lies about 8 dB behind.
TEST(Synth, EveryEffectIsHeardOnAPhoneSpeaker) {
    std::vector<std::pair<std::string, double>> levels;
    for (const auto& [name, recipe] : allEffects()) {
        levels.emplace_back(name, levelAbove500Hz(recipe(kRate)));
    }
    std::vector<double> sorted;
    for (const auto& [name, level] : levels) sorted.push_back(level);
    std::sort(sorted.begin(), sorted.end());
    const double middle = sorted[sorted.size() / 2];
    for (const auto& [name, level] : levels) {
        EXPECT_GT(level, middle - 9) << name << ": " << level - middle << " dB";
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
