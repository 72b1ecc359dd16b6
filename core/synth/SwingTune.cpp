/*
 * Holds a swing tune as constants: one style for the band and six sections of chords and melody.
 * The function at the end strings the sections together, repeating some, for 64 bars in all.
 * Within a section both strings must hold the same number of bars, and the lengths in each melody
 * bar add up to eight eighths.
 */
#include "core/synth/Tunes.h"

namespace core::synth {

namespace {

constexpr Style kSwing{
    .bpm = 128,
    .offbeat = 2.0 / 3,
    .kick = "x...o...",
    .snare = "..o...o.",
    .hat = "x.xox.xo",
    .hatSound = Instrument::Ride,
    .comp = "..x...x.",
    .compSound = Instrument::PianoStab,
    .compVelocity = 0.5f,
    .bass = Instrument::UprightBass,
    .walk = {0, 1, 2, 3},
};

constexpr Section kIntro{
    "C | A7 | Dm7 | G7",
    "r:8 | r:8 | r:8 | r:4 g4 a4 b4 d5",
    Instrument::EPiano,
    Drums::Light,
};

// Adjacent literals join into one line, so a literal that ends in mid-melody needs its closing
// "|"; without it the next bar's notes would run into the bar before.
constexpr Section kVerse{
    "C | A7 | Dm7 | G7 | C | A7 | D7 | G7",
    "e5:2 g5 e5 c5:2 e5 g5 | a5:3 g5 e5:2 c#5:2 | d5:2 f5 a5 c6:2 a5 f5 | g5:3 f5 d5:2 b4:2 |"
    "c5 e5 g5 c6 b5 a5 g5 e5 | a5:2 c#6:2 e6 d6 c#6 a5 | f#5:2 a5 f#5 d5:2 c5 a4 |"
    "g5:2 f5 d5 b4:2 r:2",
    Instrument::EPiano,
};

// Where two chords share a bar the melody follows the change: bb5 is the seventh of C7, and ab5
// the minor third of Fm.
constexpr Section kVerseEnd{
    "C | A7 | Dm7 | G7 | C C7 | F Fm | C G7 | C",
    "e5:2 g5 e5 c5:2 e5 g5 | a5:3 g5 e5:2 c#5:2 | d5:2 f5 a5 c6:2 a5 f5 | g5:3 f5 d5:2 b4:2 |"
    "c6:2 b5 a5 g5 e5 bb5:2 | a5:2 c6 a5 ab5:2 f5:2 | g5 e5 c5 e5 d5:2 b4:2 | c5:4 r:4",
    Instrument::EPiano,
};

constexpr Section kBridge{
    "F | F | C | C | D7 | D7 | G7 | G7",
    "a5:2 c6 a5 f5:2 g5 a5 | bb5:3 a5 g5:2 f5:2 | g5:2 e5 g5 c6:2 g5 e5 | g5:6 r:2 |"
    "f#5:2 a5 f#5 d5:2 e5 f#5 | a5:3 c6 b5:2 a5:2 | g5:2 b5 g5 d5:2 f5 g5 | b5:4 a5 g5 f5 d5",
    Instrument::EPiano,
    Drums::Full,
    true,
};

constexpr Section kInterlude{
    "Am | Em | F | C | Dm | G7 | Em A7 | Dm7 G7",
    "c6:3 b5 a5:2 e5:2 | g5:3 a5 b5:2 g5:2 | a5:3 g5 f5:2 c5:2 | e5:6 r:2 |"
    "f5:3 e5 d5:2 a5:2 | g5:3 f5 d5:2 b4:2 | e5:2 g5:2 a5:2 c#6:2 | d6:2 c6:2 b5:2 g5:2",
    Instrument::Flute,
    Drums::Light,
    true,
};

constexpr Section kOutro{
    "C | A7 | Dm7 G7 | C",
    "e5:2 g5 e5 c5:2 e5 g5 | a5:3 g5 e5:2 c#5:2 | d5:2 f5:2 g5:2 b5:2 | c6:8",
    Instrument::EPiano,
};

}  // namespace

Tune pizzaParlourSwing() {
    // The sections are passed by address; they are constants that last as long as the program.
    return {kSwing,
            {&kIntro, &kVerse, &kVerseEnd, &kBridge, &kVerseEnd, &kInterlude, &kBridge, &kVerseEnd,
             &kOutro},
            "C6",
            0.32f};
}

}  // namespace core::synth
