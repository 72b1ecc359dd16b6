/*
 * Mixes a list of notes on demand, for whatever stretch of frames is asked for. The constructor
 * sorts the notes by start and works out the longest span and the total length. Rendering uses the
 * order and the longest span to find the notes that can reach the stretch, mixes their shares and
 * bends loud peaks. It changes nothing in the score, so stretches may be asked for in any order.
 */
#include "core/synth/Score.h"

#include <algorithm>
#include <cmath>

namespace core::synth {

namespace {

// Unchanged up to the knee, then bent smoothly towards `kCeiling`.
float roundOff(float x) {
    // The curve leaves the knee at slope 1, so no corner is heard; 0.95 comes out near 0.90, and
    // -0.95 near -0.90.
    constexpr float kKnee = 0.75f, kCeiling = 0.95f;
    const float size = std::abs(x);
    if (size <= kKnee) return x;
    const float bent = kKnee + (kCeiling - kKnee) * std::tanh((size - kKnee) / (kCeiling - kKnee));
    return std::copysign(bent, x);
}

std::int64_t frameOf(double seconds, int rate) {
    return std::llround(seconds * rate);
}

}  // namespace

Score::Score(std::vector<Note> notes, float gain) : notes_(std::move(notes)), gain_(gain) {
    std::stable_sort(notes_.begin(), notes_.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    for (const Note& note : notes_) {
        longestSpan_ = std::max(longestSpan_, span(note));
        length_ = std::max(length_, note.start + span(note));
    }
}

void Score::render(int sampleRate, std::int64_t first, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::int64_t last = first + static_cast<std::int64_t>(out.size());  // one past
    // Only notes that began at most the longest span before this stretch can reach it.
    const double earliest =
        static_cast<double>(first) / sampleRate - longestSpan_ - 1.0 / sampleRate;
    auto note = std::lower_bound(notes_.begin(), notes_.end(), earliest,
                                 [](const Note& n, double t) { return n.start < t; });
    for (; note != notes_.end() && frameOf(note->start, sampleRate) < last; ++note) {
        const std::int64_t begins = frameOf(note->start, sampleRate);
        const std::int64_t ends =
            begins + static_cast<std::int64_t>(std::ceil(span(*note) * sampleRate));
        const std::int64_t from = std::max(first, begins), to = std::min(last, ends);
        // The search allows for the longest span, so shorter notes that have already ended turn up
        // here too.
        if (from >= to) continue;
        // A note begun earlier resumes partway: with `begins` at 900 and `first` at 1000, it
        // sounds from its own frame 100.
        sound(*note, sampleRate, from - begins,
              out.subspan(static_cast<std::size_t>(from - first),
                          static_cast<std::size_t>(to - from)));
    }
    for (float& x : out) x = roundOff(x * gain_);
}

Signal renderAll(const platform::Stream& stream, int sampleRate) {
    Signal signal(sampleRate, stream.lengthMs() / 1000);
    stream.render(sampleRate, 0, signal.samples());
    return signal;
}

}  // namespace core::synth
