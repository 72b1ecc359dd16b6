#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/synth/Instruments.h"
#include "core/synth/Score.h"

// A tune as its parts are written (chords and melody by section) and the style that
// turns them into the notes of a band: bass, chords, drums and the lead.
namespace core::synth {

enum class Drums { Light, Full };  // Light: kick and hi-hat only

struct Section {
    std::string_view chords;  // in the notation of Notation.h, one cell per bar
    std::string_view melody;
    Instrument lead;
    Drums drums = Drums::Full;
    bool arpeggio = false;  // a mallet runs up and down the chords above the melody
};

struct Style {
    double bpm;
    double offbeat;  // where a beat's second eighth falls, in beats: 0.5 straight, 2/3 swung
    // One character per eighth of a bar: 'x' a full stroke, 'o' a soft one.
    std::string_view kick, snare, hat;
    Instrument hatSound;
    std::string_view comp;  // the eighths on which the chord is struck, as above
    Instrument compSound;
    float compVelocity;
    Instrument bass;
    // The chord tone the bass plays on each quarter note from a chord's start (0 root,
    // 1 third, 2 fifth, 3 seventh or octave); -1 leaves the quarter out.
    std::array<int, 4> walk;
};

struct Tune {
    Style style;
    std::vector<const Section*> sections;  // in playing order
    std::string_view finalChord;           // struck and left to ring after the last bar
    float gain;                            // the level of the whole mix
};

std::vector<Note> arrange(const Tune& tune);

// The tune as a stream: its notes, arranged, at its level.
std::shared_ptr<const Score> scoreOf(const Tune& tune);

}  // namespace core::synth
