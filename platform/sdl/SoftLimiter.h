#pragma once

namespace platform {

// Keeps a mix below full scale without ever cutting its waveform flat. Below the knee
// the samples pass unchanged. Above it, the gain follows the mix's peak level: at once
// as the level rises, held for a while so it does not move within a cycle of the
// lowest tones, then let back over a fraction of a second. The level is bent along a
// smooth curve towards a ceiling, below full scale, that the output never passes.
class SoftLimiter {
  public:
    static constexpr float kKnee = 0.75f;     // of full scale
    static constexpr float kCeiling = 0.97f;  // of full scale, never passed

    explicit SoftLimiter(int sampleRate);

    // The next sample, of full scale.
    float limit(float x);

  private:
    const int holdFrames_;
    const float release_;  // the level's factor a frame once the hold is over
    float level_ = 0;
    int held_ = 0;
};

}  // namespace platform
