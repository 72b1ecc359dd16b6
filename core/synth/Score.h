#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/synth/Dsp.h"
#include "core/synth/Instruments.h"
#include "platform/Audio.h"

namespace core::synth {

// Notes rendered as they are asked for: a stream whose every frame is a pure function
// of its notes, so it can start from any position and costs no memory but the notes.
class Score : public platform::Stream {
  public:
    // `gain` scales the mix; louder passages are rounded off below full scale.
    Score(std::vector<Note> notes, float gain);

    double lengthMs() const override { return length_ * 1000; }
    void render(int sampleRate, std::int64_t first, std::span<float> out) const override;
    const std::vector<Note>& notes() const { return notes_; }

  private:
    std::vector<Note> notes_;  // by start
    double longestSpan_ = 0;   // s
    double length_ = 0;        // s
    float gain_;
};

// The whole stream, rendered at `sampleRate`.
Signal renderAll(const platform::Stream& stream, int sampleRate);

}  // namespace core::synth
