#pragma once

#include <filesystem>

namespace platform {

// The folder for the saved game: SDL's preference folder for the organisation and
// the app. SDL makes that folder, and gives nothing when it cannot (a read-only data
// folder); the game then still runs on the folder SDL would have made, which its
// saves make once they can. Throws std::runtime_error when there is no such folder
// at all (no data folder and no home).
std::filesystem::path saveFolder(const char* organisation, const char* app);

}  // namespace platform
