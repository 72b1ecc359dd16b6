#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/Audio.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlEffects.h"
#include "platform/sdl/SdlMusicChannel.h"
#include "platform/sdl/SoundMixer.h"

namespace platform {

// Sound through SDL's audio device, mono at one sample rate: the effects are made on
// their first play (SdlEffects), the music channel renders its stream as it plays
// (SdlMusicChannel), both are mixed as the device asks (SoundMixer), and the device is
// open only while something sounds (SdlAudioDevice). Without a device that plays (none,
// or SDL's dummy driver) no sample is made: effects do nothing, and the music runs
// unheard, its position moving on as if it played, so that a pause and a resume pick
// it up where it would have been.
class SdlAudio : public Audio {
  public:
    static constexpr int kSampleRate = 22050;

    // The device closes after this long with nothing to play.
    explicit SdlAudio(std::chrono::milliseconds closeWhenSilentFor = std::chrono::seconds(4));

    // Opens the device if it is closed; false when there is none.
    bool open() {
        return device_.use([] {});
    }
    bool isOpen() const { return device_.isOpen(); }
    // Whether anything is sounding or about to.
    bool busy() const { return mixer_.busy(); }

    void load(const std::string& name, PcmRecipe recipe) override;
    void loadStream(const std::string& name, std::shared_ptr<const Stream> stream) override;
    void play(const std::string& name) override;
    void playMusic(const std::string& name, double fromMs) override;
    void stopMusic() override;
    double musicPosition() const override;

  private:
    // In this order, so that the effects' maker stops before the device closes, and the
    // device closes, stopping the audio thread, before the mixer and the music go.
    SdlMusicChannel music_{kSampleRate};
    SoundMixer mixer_{music_, kSampleRate};
    SdlAudioDevice device_;
    SdlEffects effects_{kSampleRate, device_, mixer_};
    std::map<std::string, std::shared_ptr<const Stream>> streams_;
};

}  // namespace platform
