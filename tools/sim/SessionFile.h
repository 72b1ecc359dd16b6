#pragma once

#include <filesystem>
#include <fstream>

#include "platform/SessionLog.h"
#include "tools/sim/HeadlessGame.h"

namespace sim {

// A session of a headless game written to a file as it is played: the seed and the
// store it starts from, then every input the game receives.
class SessionFile {
  public:
    // Starts the file for a game that is built but not yet started.
    SessionFile(const std::filesystem::path& file, HeadlessGame& game,
                const std::string& storeName);
    ~SessionFile();
    SessionFile(const SessionFile&) = delete;
    SessionFile& operator=(const SessionFile&) = delete;

    // Writes the end line at the game's present time and closes the file.
    void end();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::ofstream out_;
    HeadlessGame& game_;
};

}  // namespace sim
