#include "platform/sdl/SdlSaveFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "tests/support/FilePermissions.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// XDG_DATA_HOME set for the test's life.
class DataFolder {
  public:
    explicit DataFolder(const fs::path& path) {
        if (const char* value = getenv("XDG_DATA_HOME")) before_ = value;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~DataFolder() {
        if (before_) {
            setenv("XDG_DATA_HOME", before_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }

  private:
    std::optional<std::string> before_;
};

// A data folder that cannot be written gives the save folder all the same, unmade, so
// that the game starts and its saves make the folder once they can.
TEST(SdlSaveFolder, IsTheDataFoldersEvenWhenItCannotBeMade) {
    testing_support::TempFolder data;
    DataFolder named(data.path());
    EXPECT_TRUE(fs::equivalent(platform::saveFolder("Org", "App"), data.path() / "Org" / "App"));

    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        testing_support::FilePermissionsObeyed permissions;
        if (!permissions.obeyed()) GTEST_SKIP() << "root's override of permissions stays";
        EXPECT_EQ(platform::saveFolder("Another", "App"), data.path() / "Another" / "App");
        EXPECT_FALSE(fs::exists(data.path() / "Another"));
    }
    fs::permissions(data.path(), fs::perms::owner_all);
}

}  // namespace
