/*
 * Turns a written tune into one flat list of timed notes. arrange reads each section's chords and
 * melody and feeds them bar by bar to a Band, which adds the lead, bass, chords, arpeggio and
 * drums and then moves its bar start on by four beats. All parts take their times from that shared
 * bar start, so bars must be played in order and the final chord last. Notes are appended part by
 * part, not in order of time.
 */
#include "core/synth/Arrangement.h"

#include "core/synth/Dsp.h"
#include "core/synth/Notation.h"

namespace core::synth {

namespace {

constexpr int kEighthsPerBar = 8;
constexpr double kHeld = 0.92;     // of a note's written length, so repeated notes part
constexpr int kBassRoot = 36;      // C2: bass roots lie from here up to the B above
constexpr int kCompLow = 55;       // chord tones lie from G3 up to the F# above
constexpr int kArpeggioRoot = 84;  // C6: the mallet twinkles above the melody
constexpr std::array<int, kEighthsPerBar> kArpeggioSteps{0, 1, 2, 3, 2, 1, 0, 1};

// Any other character is a rest, with stroke 0. Patterns are indexed by the eighth within the bar,
// so each needs at least eight characters.
float strokeOf(char mark) {
    return mark == 'x' ? 1.0f : mark == 'o' ? 0.55f : 0.0f;
}

// A small repeatable unevenness in loudness, so repeated notes do not sound machine-made.
float humanise(std::size_t index) {
    // The factor stays between 0.94 and 1.06. Callers pass the number of notes so far, so the same
    // tune always comes out the same, but adding a note shifts the factor of those after it.
    return 1.0f + 0.06f * noiseAt(0x5EED, static_cast<std::int64_t>(index));
}

// Semitones above the root of chord tone `which` (0 root, 1 third, 2 fifth, 3 seventh
// or, for a triad, the octave).
int toneOf(const Chord& chord, int which) {
    // The seventh is left to the second return: `which` 3 gives 12 for a triad such as 0 4 7, and
    // the fourth interval when there is one.
    if (which < static_cast<int>(chord.intervals.size()) && which < 3)
        return chord.intervals[which];
    return chord.intervals.size() > 3 ? chord.intervals[3] : 12;
}

std::vector<int> voicing(const Chord& chord) {
    std::vector<int> tones;
    for (int interval : chord.intervals) {
        // Folds each tone into the octave from kCompLow, so chords stay in one register whatever
        // their root. The 24 keeps the left side of % from going negative. For root 0 and
        // intervals 0, 4, 7 the result is 60, 64, 55: the order is that of the intervals, not of
        // pitch.
        tones.push_back(kCompLow + (chord.root + interval - kCompLow % 12 + 24) % 12);
    }
    return tones;
}

// Holds the notes so far and the time at which the current bar starts. It keeps a reference to the
// style, which must outlive it.
class Band {
  public:
    explicit Band(const Style& style) : style_(style), beat_(60 / style.bpm) {}

    void playBar(const Section& section, const std::vector<WrittenNote>& melody,
                 const std::vector<Chord>& chords) {
        for (const WrittenNote& note : melody) {
            // A negative midi adds no note. The first and fifth eighths of the bar are played
            // louder than the rest.
            if (note.midi >= 0) {
                add(note.at, note.eighths, hzOf(note.midi), note.at % 4 == 0 ? 0.9f : 0.78f,
                    section.lead);
            }
        }
        for (const Chord& chord : chords) {
            playBass(chord);
            playComp(chord);
            if (section.arpeggio) playArpeggio(chord);
        }
        playDrums(section.drums);
        // Moved on only after every part has been added, since timeOf measures from it.
        barStart_ += 4 * beat_;
    }

    // The last chord, struck by the lead and the bass with the drums, left to ring.
    void finish(const Chord& chord, Instrument lead) {
        // These notes bypass add, so they ring for the full two beats without the kHeld cut or the
        // uneven loudness. The lead takes the chord an octave above where playComp would put it.
        const double ring = 2 * beat_;
        notes_.push_back({barStart_, ring, hzOf(kBassRoot + chord.root), 0.9f, style_.bass});
        for (int midi : voicing(chord)) {
            notes_.push_back({barStart_, ring, hzOf(midi + 12), 0.6f, lead});
        }
        notes_.push_back({barStart_, 0, 0, 1.0f, Instrument::Kick});
        notes_.push_back({barStart_, 0, 0, 0.5f, Instrument::Crash});
    }

    std::vector<Note> take() { return std::move(notes_); }

  private:
    double timeOf(int eighth) const {
        // Only odd eighths are moved by the swing. With a beat of 0.5 s and offbeat 2/3, eighth 2
        // falls at 0.5 s and eighth 3 at about 0.83 s after the bar starts.
        return barStart_ + (eighth / 2) * beat_ + (eighth % 2) * style_.offbeat * beat_;
    }

    void add(int at, int eighths, double hz, float velocity, Instrument instrument) {
        // The length is the gap between two placed eighths, so in swung time a first eighth lasts
        // longer than a second. An end at eighth 8 is the start of the next bar.
        const double start = timeOf(at), end = timeOf(at + eighths);
        notes_.push_back(
            {start, (end - start) * kHeld, hz, velocity * humanise(notes_.size()), instrument});
    }

    void playBass(const Chord& chord) {
        // The walk starts again with each chord: one of four eighths uses just the first two
        // steps, and one of eight uses all four.
        for (int quarter = 0; quarter < chord.eighths / 2; ++quarter) {
            const int which = style_.walk[static_cast<std::size_t>(quarter)];
            if (which < 0) continue;
            add(chord.at + 2 * quarter, 2, hzOf(kBassRoot + chord.root + toneOf(chord, which)),
                0.9f, style_.bass);
        }
    }

    void playComp(const Chord& chord) {
        for (int eighth = chord.at; eighth < chord.at + chord.eighths; ++eighth) {
            // Indexed from the start of the bar, not of the chord, so the rhythm runs on unbroken
            // when the chord changes mid-bar.
            const float stroke = strokeOf(style_.comp[static_cast<std::size_t>(eighth)]);
            if (stroke == 0) continue;
            for (int midi : voicing(chord)) {
                add(eighth, 1, hzOf(midi), stroke * style_.compVelocity, style_.compSound);
            }
        }
    }

    void playArpeggio(const Chord& chord) {
        for (int eighth = chord.at; eighth < chord.at + chord.eighths; ++eighth) {
            const int which = kArpeggioSteps[static_cast<std::size_t>(eighth)];
            add(eighth, 1, hzOf(kArpeggioRoot + chord.root + toneOf(chord, which)), 0.3f,
                Instrument::Marimba);
        }
    }

    void playDrums(Drums drums) {
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            const auto e = static_cast<std::size_t>(eighth);
            strike(eighth, strokeOf(style_.kick[e]), Instrument::Kick);
            strike(eighth, strokeOf(style_.hat[e]), style_.hatSound);
            if (drums == Drums::Full) strike(eighth, strokeOf(style_.snare[e]), Instrument::Snare);
        }
    }

    void strike(int eighth, float stroke, Instrument drum) {
        // Drum notes carry no length or pitch, and a rest adds nothing.
        if (stroke > 0)
            notes_.push_back({timeOf(eighth), 0, 0, stroke * humanise(notes_.size()), drum});
    }

    const Style& style_;
    const double beat_;
    double barStart_ = 0;
    std::vector<Note> notes_;
};

}  // namespace

std::vector<Note> arrange(const Tune& tune) {
    Band band(tune.style);
    for (const Section* section : tune.sections) {
        const auto chords = readChords(section->chords);
        const auto melody = readMelody(section->melody);
        // The chords set how many bars a section has: missing melody bars play without a lead, and
        // surplus ones are dropped.
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            band.playBar(*section, bar < melody.size() ? melody[bar] : std::vector<WrittenNote>{},
                         chords[bar]);
        }
    }
    const auto last = readChords(tune.finalChord);
    // The ending takes its lead from the last section, so a tune without sections, or without a
    // readable final chord, simply stops after its last bar.
    if (!tune.sections.empty() && !last.empty() && !last[0].empty()) {
        band.finish(last[0][0], tune.sections.back()->lead);
    }
    return band.take();
}

std::shared_ptr<const Score> scoreOf(const Tune& tune) {
    return std::make_shared<const Score>(arrange(tune), tune.gain);
}

}  // namespace core::synth
