#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SessionInput.h"
#include "platform/SessionLog.h"

namespace platform {

// A session written to a file as it is played, in the window or headless: the seed
// and the store it starts from, then every input the game receives. A session that
// crashes keeps every event up to the crash.
class SessionFile {
  public:
    // Starts the file for a game built with `seed` on the store in `saveFolder`, and
    // not yet started; from now on every input through `input` is written. The file
    // must be ended or destroyed before `input` goes.
    SessionFile(const std::filesystem::path& file, std::uint64_t seed,
                const std::filesystem::path& saveFolder, const std::string& storeName,
                SessionInput& input);
    ~SessionFile();
    SessionFile(const SessionFile&) = delete;
    SessionFile& operator=(const SessionFile&) = delete;

    // Writes the end line at the clock's present time and closes the file.
    void end();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::ofstream out_;
    SessionInput& input_;
};

}  // namespace platform
