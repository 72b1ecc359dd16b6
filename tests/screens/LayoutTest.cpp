#include "screens/Layout.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kLayout = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout";

// The game builds its symbols only when it needs them, so a mistake in one would
// show in the middle of a day: every symbol of the art must build.
TEST(Layout, EverySymbolOfTheArtBuilds) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(kLayout, error)) << error;
    ASSERT_FALSE(layout.symbolNames().empty());
    for (const std::string& name : layout.symbolNames()) {
        EXPECT_NO_THROW(layout.instantiate(name)) << name;
    }
}

}  // namespace
