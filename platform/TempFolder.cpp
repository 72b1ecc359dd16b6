/*
 * Makes a uniquely named directory and deletes its whole tree on destruction; failing to make it
 * throws, while file errors in removal are ignored.
 */
#include "platform/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace platform {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& parent) {
    // mkdtemp overwrites the X's in place, so the string must be writable and afterwards holds the
    // real path.
    std::string pattern = (parent / "crust-rush-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

std::filesystem::path memoryTempParent() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, error)) return memory;
    return std::filesystem::temp_directory_path();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
