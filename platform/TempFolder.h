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

// Where scratch folders go when what runs in them saves often and the syncs to a disk
// would cost more than the work (simulated days): the system's folder in memory if
// it has one, else its temp folder.
std::filesystem::path memoryTempParent();

}  // namespace platform
