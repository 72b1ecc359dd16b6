/*
 * Holds one tune as constant data and assembles it. A style gives the rhythm patterns, and each
 * section pairs a line of chords with a line of melody, both cut into bars by '|' and equal in
 * bars. The function at the end strings the sections together, some more than once, into 76 bars.
 */
#include "core/synth/Tunes.h"

namespace core::synth {

namespace {

// Each pattern has eight characters, one for each eighth of a bar: the kick marks 0 and 4, the
// snare and the chords answer together on 2 and 6.
constexpr Style kGalop{
    .bpm = 152,
    .offbeat = 0.5,
    .kick = "x...x...",
    .snare = "..x...x.",
    .hat = "oxoxoxox",
    .hatSound = Instrument::HiHat,
    .comp = "..x...x.",
    .compSound = Instrument::Reed,
    .compVelocity = 0.4f,
    .bass = Instrument::TubaBass,
    .walk = {0, -1, 2, -1},
};

// The last bar climbs from a4 to c#5, leading into the d5 that opens both sections played after
// this one.
constexpr Section kIntro{
    "G | D7 | G | D7",
    "r:8 | r:8 | r:8 | r:4 a4 b4 c5 c#5",
    Instrument::Reed,
    Drums::Light,
};

// The melody's pieces join into one string, so a piece must end in '|' where another follows, or
// two bars would run together.
constexpr Section kTheme{
    "G | G | D7 | D7 | D7 | D7 | G | G",
    "d5 b4 d5 g5 b5:2 a5 g5 | f#5 g5 a5 g5 d5:2 r:2 | c5 a4 c5 f#5 a5:2 g5 f#5 |"
    "e5 f#5 g5 f#5 d5:2 r:2 | a5:2 c6 a5 f#5:2 d5:2 | e5 f#5 g5 a5 c6:2 b5 a5 |"
    "b5:2 g5 b5 d6:2 b5 g5 | g5:2 d5:2 g4:2 r:2",
    Instrument::Reed,
};

// The first six bars repeat kTheme; only the last two differ, to close on a held g5.
constexpr Section kThemeEnd{
    "G | G | D7 | D7 | D7 | D7 | G D7 | G",
    "d5 b4 d5 g5 b5:2 a5 g5 | f#5 g5 a5 g5 d5:2 r:2 | c5 a4 c5 f#5 a5:2 g5 f#5 |"
    "e5 f#5 g5 f#5 d5:2 r:2 | a5:2 c6 a5 f#5:2 d5:2 | e5 f#5 g5 a5 c6:2 b5 a5 |"
    "b5:2 d6:2 a5:2 f#5:2 | g5:4 r:4",
    Instrument::Reed,
};

constexpr Section kSecond{
    "C | C | G | G | A7 | A7 | D7 | D7",
    "e5:2 g5 e5 c6:2 b5 a5 | g5 e5 c5 e5 g5:2 r:2 | d5:2 g5 d5 b5:2 a5 g5 |"
    "g5 d5 b4 d5 g5:2 r:2 | e5:2 a5 c#6 e6:2 c#6 a5 | g5 a5 g5 e5 c#5:2 r:2 |"
    "f#5:2 a5 f#5 d6:2 c6 a5 | f#5 e5 d5 c5 a4:2 r:2",
    Instrument::Reed,
};

constexpr Section kSecondEnd{
    "C | C | G | E7 | Am | D7 | G D7 | G",
    "e5:2 g5 e5 c6:2 b5 a5 | g5 e5 c5 e5 g5:2 r:2 | d5:2 g5 d5 b5:2 a5 g5 |"
    "g#5 b5 d6 b5 g#5:2 e5:2 | a5:2 c6 a5 e5:2 a5 c6 | d6:2 c6 a5 f#5:2 e5 d5 |"
    "g5:2 b5 g5 a5:2 f#5:2 | g5:4 r:4",
    Instrument::Reed,
    Drums::Full,
    true,
};

constexpr Section kTrio{
    "C | C | G7 | G7 | G7 | G7 | C | C",
    "e5:4 g5:2 e5:2 | c6:4 b5:2 a5:2 | g5:4 f5:2 d5:2 | b4:6 r:2 | d5:4 f5:2 d5:2 |"
    "b5:4 a5:2 g5:2 | e5:2 g5:2 c6:2 e6:2 | c6:6 r:2",
    Instrument::Marimba,
    Drums::Light,
};

constexpr Section kTrioEnd{
    "C | C7 | F | Fm | C | G7 | C G7 | C",
    "e5:4 g5:2 e5:2 | bb5:4 g5:2 e5:2 | a5:4 c6:2 a5:2 | ab5:4 f5:2 c5:2 | e5:2 g5:2 c6:4 |"
    "b5:2 a5:2 g5:2 f5:2 | e5:2 c5:2 d5:2 b4:2 | c5:6 r:2",
    Instrument::Marimba,
    Drums::Light,
};

constexpr Section kCoda{
    "G | D7 | G | G",
    "d5 b4 d5 g5 b5:2 a5 g5 | f#5 a5 c6 a5 f#5:2 d5:2 | g5 b5 d6 b5 g5:2 d5 f#5 | g5:2 r:6",
    Instrument::Reed,
};

}  // namespace

Tune crustRushGalop() {
    return {kGalop,
            {&kIntro, &kTheme, &kThemeEnd, &kSecond, &kSecondEnd, &kTheme, &kTrio, &kTrioEnd,
             &kIntro, &kThemeEnd, &kCoda},
            "G",
            0.38f};
}

}  // namespace core::synth
