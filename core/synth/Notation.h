#pragma once

#include <string_view>
#include <vector>

// The written form of the game's tunes. A line holds bars separated by "|". A melody
// bar holds notes such as "e5:2" (a pitch and its length in eighths, 1 when left out)
// and rests such as "r:4"; a chord bar holds one chord, or two that share the bar.
namespace core::synth {

// "c5", "f#4", "bb3" as a MIDI note number (octave 4 holds middle C, 60); -1 otherwise.
int midiOf(std::string_view pitch);
double hzOf(double midi);

struct WrittenNote {
    bool rest = false;
    int midi = -1;  // -1 for a rest, or a pitch that cannot be read
    int at = 0;     // eighths from the start of the bar
    int eighths = 1;
};
// The notes and rests of each bar.
std::vector<std::vector<WrittenNote>> readMelody(std::string_view line);

struct Chord {
    int root = 0;                // pitch class, 0 for C
    std::vector<int> intervals;  // semitones above the root, the root's 0 first
    int at = 0, eighths = 8;     // its part of the bar
};
// "C", "Am", "G7", "Dm7", "Fmaj7", "Bdim", "F6", "C C7" ... for each bar.
std::vector<std::vector<Chord>> readChords(std::string_view line);

}  // namespace core::synth
