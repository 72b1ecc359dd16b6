#include "core/synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "core/synth/Dsp.h"

namespace core::synth {

namespace {

// A linear rise over `attack` s.
float rise(double t, double attack) {
    return static_cast<float>(std::min(1.0, t / attack));
}

std::uint64_t seedOf(const Note& note) {
    static_assert(sizeof note.start == sizeof(std::uint64_t));
    std::uint64_t startBits;
    std::memcpy(&startBits, &note.start, sizeof startBits);  // std::bit_cast, where it exists
    return startBits ^ static_cast<std::uint64_t>(note.instrument);
}

struct Ending {
    double end, fade;  // s: the note falls linearly to 0 over `fade` before `end`
};
Ending endingOf(const Note& note);

// Runs `voice(t, k)` for each sample k of the note from `first` on, adding it to `out`
// at the note's velocity and with its ending.
template <class Voice>
void each(const Note& note, int rate, std::int64_t first, std::span<float> out, Voice voice) {
    const Ending ending = endingOf(note);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::int64_t k = first + static_cast<std::int64_t>(i);
        const double t = static_cast<double>(k) / rate;
        out[i] += note.velocity * voice(t, k) * fadeBefore(t, ending.end, ending.fade);
    }
}

void ePiano(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double index = 0.25 + 1.1 * decay(t, 0.25);
        const double cycles = n.hz * t;
        const float tone =
            sine(cycles + index * sine(cycles) / (2 * std::numbers::pi)) + 0.12f * sine(2 * cycles);
        return 0.3f * tone * rise(t, 0.003) * decay(t, 0.6);
    });
}

void flute(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double depth = 0.005 * std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        const double cycles =
            n.hz * t + depth * n.hz / (2 * std::numbers::pi * 5.5) * sine(5.5 * t);
        const float tone = sine(cycles) + 0.22f * sine(2 * cycles) + 0.07f * sine(3 * cycles);
        return 0.3f * tone * rise(t, 0.04);
    });
}

void reed(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    static constexpr std::array<float, 5> kHarmonics{1.0f, 0.55f, 0.45f, 0.25f, 0.18f};
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double cycles = n.hz * t;
        float tone = 0;
        for (std::size_t h = 0; h < kHarmonics.size(); ++h) {
            tone += kHarmonics[h] * sine(static_cast<double>(h + 1) * cycles);
        }
        const float tremolo = 1 + 0.08f * sine(5.5 * t);
        return 0.16f * tone * tremolo * rise(t, 0.012) * (0.8f + 0.2f * decay(t, 0.1));
    });
}

void marimba(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double cycles = n.hz * t;
        const float tone =
            sine(cycles) * decay(t, 0.4) + 0.3f * sine(3.93 * cycles) * decay(t, 0.05);
        return 0.35f * tone * rise(t, 0.0015);
    });
}

void uprightBass(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double cycles = n.hz * t;
        const float tone = sine(cycles) + 0.35f * sine(2 * cycles) * decay(t, 0.2) +
                           0.12f * sine(3 * cycles) * decay(t, 0.08);
        return 0.45f * tone * rise(t, 0.006) * decay(t, 0.5);
    });
}

void tubaBass(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double cycles = n.hz * t;
        const float tone = sine(cycles) + 0.6f * sine(2 * cycles) + 0.3f * sine(3 * cycles) +
                           0.1f * sine(4 * cycles);
        return 0.3f * tone * rise(t, 0.025) * decay(t, 1.0);
    });
}

void pianoStab(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        const double cycles = n.hz * t;
        const float tone = sine(cycles) + 0.3f * sine(2 * cycles) + 0.1f * sine(3 * cycles);
        return 0.2f * tone * rise(t, 0.003) * decay(t, 0.25);
    });
}

// The drums below sound for the fixed time of their table row.
void kick(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    each(n, rate, first, out, [&](double t, std::int64_t) {
        // The pitch falls from 150 Hz to 50 Hz; the phase is its integral.
        const double cycles = 50 * t + 100 * 0.03 * (1 - std::exp(-t / 0.03));
        return 0.55f * sine(cycles) * rise(t, 0.002) * decay(t, 0.15);
    });
}

void snare(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    const std::uint64_t seed = seedOf(n);
    each(n, rate, first, out, [&](double t, std::int64_t k) {
        const float rattle = noiseAt(seed, k) * decay(t, 0.07);
        const float body = sine(185 * t) * decay(t, 0.04);
        return 0.3f * (0.7f * rattle + 0.5f * body) * rise(t, 0.001);
    });
}

// The difference of neighbouring noise samples: noise with its lows taken out.
float hiss(std::uint64_t seed, std::int64_t k) {
    return 0.5f * (noiseAt(seed, k) - noiseAt(seed, k - 1));
}

void hiHat(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    const std::uint64_t seed = seedOf(n);
    each(n, rate, first, out, [&](double t, std::int64_t k) {
        return 0.25f * hiss(seed, k) * rise(t, 0.001) * decay(t, 0.025);
    });
}

// Six square waves at unrelated pitches, as analogue drum machines make cymbals.
float metal(double t, double scale) {
    static constexpr std::array<double, 6> kHz{205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    float sum = 0;
    for (double hz : kHz) sum += square(hz * scale * t);
    return sum / 6;
}

// The clangour of a struck cymbal: the edges of the metal's square waves, a dense
// cluster of unrelated partials rather than any one pitch.
float clang(double t, double scale, int rate) {
    return 0.5f * (metal(t, scale) - metal(t - 1.0 / rate, scale));
}

// A ride: hiss with a bright metallic ping, which no one pitch carries, so that a ride
// on every beat does not whistle on through a track.
void ride(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    const std::uint64_t seed = seedOf(n);
    each(n, rate, first, out, [&](double t, std::int64_t k) {
        const float ping = clang(t, 4.1, rate);
        return 0.16f * (0.6f * hiss(seed, k) + 0.6f * ping) * rise(t, 0.001) * decay(t, 0.09);
    });
}

void crash(const Note& n, int rate, std::int64_t first, std::span<float> out) {
    const std::uint64_t seed = seedOf(n);
    each(n, rate, first, out, [&](double t, std::int64_t k) {
        const float shimmer = clang(t, 2.7, rate);
        const float env = rise(t, 0.002) * (0.6f * decay(t, 0.12) + 0.4f * decay(t, 0.6));
        return 0.45f * (hiss(seed, k) + 0.8f * shimmer) * env;
    });
}

struct InstrumentRow {
    void (*render)(const Note&, int, std::int64_t, std::span<float>);
    double ring;  // s it sounds after it is let go, or in all for a drum
    bool isDrum;
};

// By Instrument, in the order of its enumerators.
constexpr std::array<InstrumentRow, 12> kInstruments{{
    {ePiano, 0.12, false},
    {flute, 0.1, false},
    {reed, 0.05, false},
    {marimba, 0.06, false},
    {uprightBass, 0.06, false},
    {tubaBass, 0.05, false},
    {pianoStab, 0.06, false},
    {kick, 0.35, true},
    {snare, 0.25, true},
    {hiHat, 0.1, true},
    {ride, 0.35, true},
    {crash, 1.8, true},
}};

const InstrumentRow& rowOf(Instrument instrument) {
    return kInstruments[static_cast<std::size_t>(instrument)];
}

Ending endingOf(const Note& note) {
    const InstrumentRow& row = rowOf(note.instrument);
    if (row.isDrum) return {row.ring, 0.25 * row.ring};
    return {std::max(0.0, note.length) + row.ring, row.ring};
}

}  // namespace

double span(const Note& note) {
    return endingOf(note).end;
}

void sound(const Note& note, int sampleRate, std::int64_t first, std::span<float> out) {
    rowOf(note.instrument).render(note, sampleRate, first, out);
}

}  // namespace core::synth
