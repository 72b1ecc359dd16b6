#include "platform/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>

namespace platform {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "crust-rush-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
