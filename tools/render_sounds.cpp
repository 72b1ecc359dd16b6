// Writes every sound of the game to a WAV file, to listen to or to check with sox:
//   render-sounds <folder> [sample rate]
// The effects come out as the game makes them; the tracks and the drum roll are
// rendered whole.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/synth/Drumroll.h"
#include "core/synth/Dsp.h"
#include "core/synth/Effects.h"
#include "core/synth/Tunes.h"

namespace {

void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& file, const platform::Pcm& pcm) {
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    out.write("RIFF", 4);
    writeLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittleEndian(out, 16, 4);  // format chunk size
    writeLittleEndian(out, 1, 2);   // PCM
    writeLittleEndian(out, 1, 2);   // mono
    writeLittleEndian(out, rate, 4);
    writeLittleEndian(out, rate * 2, 4);  // bytes a second
    writeLittleEndian(out, 2, 2);         // bytes a frame
    writeLittleEndian(out, 16, 2);        // bits a sample
    out.write("data", 4);
    writeLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : pcm.samples)
        writeLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

platform::Pcm toPcm(const core::synth::Signal& signal) {
    platform::Pcm pcm;
    pcm.sampleRate = signal.rate();
    for (float x : signal.samples()) pcm.samples.push_back(static_cast<std::int16_t>(x * 32767));
    return pcm;
}

platform::Pcm renderStream(const platform::Stream& stream, int rate) {
    return toPcm(core::synth::renderAll(stream, rate));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-sounds <folder> [sample rate]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int rate = argc > 2 ? std::atoi(argv[2]) : 22050;
    std::filesystem::create_directories(folder);
    bool written = true;
    for (const auto& [name, recipe] : core::synth::allEffects()) {
        written &= writeWav(folder / (name + ".wav"), recipe(rate));
    }
    written &= writeWav(folder / "drumroll.wav", renderStream(*core::synth::drumroll(), rate));
    written &= writeWav(folder / "music01.wav",
                        renderStream(*scoreOf(core::synth::pizzaParlourSwing()), rate));
    written &= writeWav(folder / "music02.wav",
                        renderStream(*scoreOf(core::synth::crustRushGalop()), rate));
    if (!written) std::fprintf(stderr, "render-sounds: could not write to %s\n", argv[1]);
    return written ? 0 : 1;
}
