#include "screens/Layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TempFolder.h"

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

// A symbol name is defined by one file only: a second file's definition would replace
// the first one's art on every screen that uses it. The real files load, and the same
// files with one screen's symbol copied into another fail, naming both files.
TEST(Layout, ASymbolTwoFilesDefineIsAnErrorNamingBoth) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(kLayout, error)) << error;

    platform::TempFolder folder;
    std::filesystem::copy(kLayout, folder.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path help = folder.path() / "help.json";
    nlohmann::json art;
    {
        std::ifstream in(help);
        art = nlohmann::json::parse(in);
    }
    art["symbols"]["shopItemLine"] = {{"w", 10}, {"h", 10}};
    std::ofstream(help) << art.dump();
    ASSERT_FALSE(layout.load(folder.path(), error));
    EXPECT_NE(error.find("shopItemLine"), std::string::npos) << error;
    EXPECT_NE(error.find("shopContent.json"), std::string::npos) << error;
    EXPECT_NE(error.find("help.json"), std::string::npos) << error;
}

// Items made from a symbol are copies of one built item: each is a whole tree of its
// own, so a change to one never shows in the next.
TEST(Layout, EachInstanceIsATreeOfItsOwn) {
    screens::Layout layout;
    std::string error;
    ASSERT_TRUE(layout.load(kLayout, error)) << error;
    platform::ItemPtr first = layout.instantiate("SwappableItem");
    const int states = first->stateCount();
    first->setState(3);
    first->setPosition(10, 20);
    first->get("siSelection").setVisible(true);
    first->attach(platform::TouchKind::Down, platform::TouchHandler(&layout, [](const auto&) {}));

    platform::ItemPtr second = layout.instantiate("SwappableItem");
    EXPECT_EQ(second->stateCount(), states);
    EXPECT_NE(second->state(), 3);
    EXPECT_EQ(second->x(), 0);
    EXPECT_FALSE(second->get("siSelection").visible());
    EXPECT_TRUE(second->touches(platform::TouchKind::Down).empty());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->get("siSelection").parent(), second.get());
    EXPECT_EQ(second->get("siSelection").baseWidth(), first->get("siSelection").baseWidth());
}

}  // namespace
