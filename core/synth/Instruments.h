#pragma once

#include <cstdint>
#include <span>

// The instruments of the game's music and drum sounds. Every sample of a note is a
// pure function of the note and the sample's index, so a note renders the same from
// any frame, on any thread.
namespace core::synth {

enum class Instrument {
    EPiano,       // a bell-like electric piano
    Flute,        // a soft flute with a late vibrato
    Reed,         // an accordion-like reed
    Marimba,      // a wooden mallet
    UprightBass,  // a plucked string bass
    TubaBass,     // a round brass bass
    PianoStab,    // a short piano chord tone
    Kick,
    Snare,
    HiHat,
    Ride,
    Crash,
};

struct Note {
    double start = 0;   // s
    double length = 0;  // s the note is held; drums ignore it
    double hz = 0;      // drums ignore it
    float velocity = 1;
    Instrument instrument = Instrument::EPiano;
};

// How long a note sounds in all, its ring after it is let go included, in s.
double span(const Note& note);

// Adds the note's samples `first`, `first + 1`, ... (0 is its first) at `sampleRate`
// to `out`.
void sound(const Note& note, int sampleRate, std::int64_t first, std::span<float> out);

}  // namespace core::synth
