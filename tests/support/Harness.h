#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/TempFolder.h"
#include "tools/sim/HeadlessGame.h"

namespace testing_support {

// The save folder a harness plays on: the one given, else a temp folder of its own
// that goes with the harness.
class HarnessFolder {
  protected:
    explicit HarnessFolder(std::filesystem::path folder);
    std::filesystem::path folder_;

  private:
    std::unique_ptr<platform::TempFolder> own_;
};

// A whole game on the headless backends for a test: a seeded generator, touches by
// item path through the real hit testing, the clock advanced by hand.
class Harness : private HarnessFolder, public sim::HeadlessGame {
  public:
    explicit Harness(std::uint64_t seed = 7, std::filesystem::path saveFolder = {})
        : HarnessFolder(std::move(saveFolder)), sim::HeadlessGame(seed, folder_) {}
};

}  // namespace testing_support
