/*
 * Settles the save folder: an empty path means a temp folder that own_ keeps alive.
 */
#include "tests/support/Harness.h"

namespace testing_support {

HarnessFolder::HarnessFolder(std::filesystem::path folder) {
    if (folder.empty()) {
        own_ = std::make_unique<platform::TempFolder>();
        folder = own_->path();
    }
    folder_ = std::move(folder);
}

}  // namespace testing_support
