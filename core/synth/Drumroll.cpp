/*
 * Writes the roll and its crash as timed drum notes. Both functions share addCrash, so the crash
 * has the same three hits whether it ends the roll or is rendered alone.
 */
#include "core/synth/Drumroll.h"

#include <vector>

namespace core::synth {

namespace {

constexpr double kRollSeconds = 0.8;  // the results count out in 0.7 s
constexpr float kPeak = 0.6f;

void addCrash(std::vector<Note>& notes, double at) {
    notes.push_back({at, 0, 0, 1.0f, Instrument::Kick});
    notes.push_back({at, 0, 0, 0.9f, Instrument::Snare});
    notes.push_back({at, 0, 0, 1.0f, Instrument::Crash});
}

}  // namespace

std::shared_ptr<const Score> drumroll() {
    std::vector<Note> notes;
    int stroke = 0;
    for (double t = 0; t < kRollSeconds; ++stroke) {
        const double progress = t / kRollSeconds;
        // Alternate strokes are softer, like a weaker second hand.
        const float hand = stroke % 2 == 0 ? 1.0f : 0.82f;
        notes.push_back(
            {t, 0, 0, static_cast<float>(0.2 + 0.6 * progress) * hand, Instrument::Snare});
        // The gap shrinks from 1/16 s at the start towards 1/26 s, and the loop ends before a
        // stroke can reach the crash.
        t += 1 / (16 + 10 * progress);  // strokes a second
    }
    addCrash(notes, kRollSeconds);
    return std::make_shared<const Score>(std::move(notes), 0.6f);
}

platform::Pcm closingCrash(int sampleRate) {
    std::vector<Note> notes;
    addCrash(notes, 0);
    // finish scales the loudest sample to kPeak, so the score's gain of 1 does not set the level.
    return finish(renderAll(Score(std::move(notes), 1), sampleRate), kPeak);
}

}  // namespace core::synth
