#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A fresh folder under the system's temp folder (or under `parent`), removed with
// everything in it when the object goes.
class TempFolder {
  public:
    TempFolder();
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace platform
