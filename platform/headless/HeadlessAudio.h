#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"

namespace platform {

// Audio for tests: plays nothing, makes no sound's samples, and records every sound
// started, in order. The music channel's position runs on the virtual clock.
class HeadlessAudio : public Audio {
  public:
    explicit HeadlessAudio(const Clock& clock) : clock_(clock) {}

    void load(const std::string& name, PcmRecipe recipe) override;
    void loadStream(const std::string& name, std::shared_ptr<const Stream> stream) override;
    void play(const std::string& name) override;
    void playMusic(const std::string& name, double fromMs) override;
    void stopMusic() override;
    double musicPosition() const override;

    // Every effect played, and every start of the music channel as "music:<name>@<ms>".
    const std::vector<std::string>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    bool isLoaded(const std::string& name) const { return effects_.count(name) > 0; }
    bool isStream(const std::string& name) const { return streamLengths_.count(name) > 0; }
    bool musicPlaying() const { return musicPlaying_; }

  private:
    const Clock& clock_;
    std::set<std::string> effects_;
    std::map<std::string, double> streamLengths_;  // ms
    std::vector<std::string> played_;
    std::string music_;
    double musicFrom_ = 0;
    Millis musicStartedAt_ = 0;
    bool musicPlaying_ = false;
    double musicStoppedAt_ = 0;
};

}  // namespace platform
