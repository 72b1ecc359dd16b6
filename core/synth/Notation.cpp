/*
 * Turns written music into numbers: pitches into MIDI notes and frequencies, melody and chord
 * lines into bars of timed entries. Both line readers cut the text at '|' and then at white space,
 * and place each entry in eighths from the start of its bar. They share one reader of letters and
 * accidentals, so sharps and flats work alike in melodies and chords.
 */
#include "core/synth/Notation.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace core::synth {

namespace {

constexpr int kEighthsPerBar = 8;

// Keeps empty pieces, so bars stay in step with their place in the line: "G||C" gives three parts,
// the middle one empty. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find(separator, from);
        if (to == std::string_view::npos) to = text.size();
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // White space at the end of the text leaves an empty word here, which is dropped.
        if (i > start) found.push_back(text.substr(start, i - start));
    }
    return found;
}

// The pitch class of a note letter, or -1.
int letterClass(char letter) {
    static constexpr std::array<int, 7> kClasses{9, 11, 0, 2, 4, 5, 7};  // a to g
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower >= 'a' && lower <= 'g' ? kClasses[lower - 'a'] : -1;
}

// Reads a letter and its sharps or flats from the front of `text`: (pitch class, chars used).
std::pair<int, std::size_t> readClass(std::string_view text) {
    // A c flat also ends as -1, so a caller must test the letter itself to tell it from a bad one.
    if (text.empty()) return {-1, 0};
    int pitchClass = letterClass(text[0]);
    std::size_t used = 1;
    // The letter is taken first, so "bb5" reads as b (11) lowered by one flat to 10, with two
    // characters used.
    for (; pitchClass >= 0 && used < text.size(); ++used) {
        if (text[used] == '#') {
            ++pitchClass;
        } else if (text[used] == 'b') {
            --pitchClass;
        } else {
            break;
        }
    }
    return {pitchClass, used};
}

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::vector<Quality>& qualities() {
    static const std::vector<Quality> kQualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}},
    };
    return kQualities;
}

}  // namespace

// Returns -1 unless the whole text is a letter, any accidentals and an octave.
int midiOf(std::string_view pitch) {
    const auto [pitchClass, used] = readClass(pitch);
    if (pitch.empty() || letterClass(pitch[0]) < 0 || used == pitch.size()) return -1;
    int octave = 0;
    const char* end = pitch.data() + pitch.size();
    const auto [rest, error] = std::from_chars(pitch.data() + used, end, octave);
    if (error != std::errc{} || rest != end) return -1;
    // The class is not wrapped: a4 gives 12 * 5 + 9 = 69, and cb4 gives 59, the same as b3.
    return 12 * (octave + 1) + pitchClass;
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880.
double hzOf(double midi) {
    return 440 * std::exp2((midi - 69) / 12);
}

std::vector<std::vector<WrittenNote>> readMelody(std::string_view line) {
    std::vector<std::vector<WrittenNote>> bars;
    for (std::string_view bar : split(line, '|')) {
        std::vector<WrittenNote>& notes = bars.emplace_back();
        int at = 0;
        for (std::string_view word : words(bar)) {
            const std::size_t colon = word.find(':');
            WrittenNote note;
            note.at = at;
            if (colon != std::string_view::npos) {
                // Without a colon, or with no number after it, the note keeps its default length.
                std::from_chars(word.data() + colon + 1, word.data() + word.size(), note.eighths);
            }
            const std::string_view pitch = word.substr(0, colon);
            note.rest = pitch == "r";
            // An unreadable pitch is -1 as well, so only the rest flag marks a true rest.
            note.midi = note.rest ? -1 : midiOf(pitch);
            notes.push_back(note);
            at += note.eighths;
        }
    }
    return bars;
}

std::vector<std::vector<Chord>> readChords(std::string_view line) {
    std::vector<std::vector<Chord>> bars;
    for (std::string_view bar : split(line, '|')) {
        const std::vector<std::string_view> names = words(bar);
        std::vector<Chord>& chords = bars.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto [pitchClass, used] = readClass(names[i]);
            Chord chord;
            chord.root = (pitchClass + 12) % 12;
            // Chords share the bar equally: "G D7" gives each four eighths, at 0 and 4. An empty
            // bar never reaches this division.
            chord.eighths = kEighthsPerBar / static_cast<int>(names.size());
            chord.at = static_cast<int>(i) * chord.eighths;
            for (const Quality& quality : qualities()) {
                // The whole remaining suffix must match, so "m7" is not taken for "m"; an unlisted
                // suffix leaves the intervals as they were.
                if (quality.suffix == names[i].substr(used)) chord.intervals = quality.intervals;
            }
            chords.push_back(chord);
        }
    }
    return bars;
}

}  // namespace core::synth
