#include "screens/CompiledLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "screens/Layout.h"

namespace {

const std::filesystem::path kLayout = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "layout";

// Everything an item shows and does, and its children's, one line an item: two trees
// that describe alike are alike wherever the game looks.
void describe(platform::DisplayItem& item, int belongsTo, int depth, std::ostream& out) {
    const platform::TextStyle& text = item.textStyle();
    out << std::string(static_cast<std::size_t>(depth), ' ') << belongsTo << ' ' << item.name()
        << " at " << item.x() << ',' << item.y() << " size " << item.baseWidth() << 'x'
        << item.baseHeight() << " scale " << item.scaleX() << ',' << item.scaleY() << " alpha "
        << item.alpha() << " visible " << item.visible() << " drawing " << item.drawing()
        << " tint " << item.tint().value_or(0x1000000) << " touches " << item.takesTouches()
        << item.childrenTakeTouches() << " text " << item.isText() << " '" << item.text() << "' "
        << text.size << ' ' << text.color << ' ' << static_cast<int>(text.align) << ' ' << text.bold
        << ' ' << text.outline.value_or(0x1000000) << " state " << item.state() << " of";
    const int shown = item.state();
    for (int state = 1; state <= item.stateCount(); ++state) {
        item.setState(state);
        out << " [" << item.stateName() << ' ' << item.drawing() << ']';
    }
    if (shown > 0) item.setState(shown);
    out << '\n';
    item.firstOfAllChildren([&](platform::DisplayItem& child, int state) {
        describe(child, state, depth + 1, out);
        return nullptr;
    });
}

std::vector<std::string> described(platform::DisplayItem& item) {
    std::ostringstream out;
    out.precision(17);
    describe(item, 0, 0, out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first line where two descriptions differ, or nothing when they are alike.
std::string firstDifference(const std::vector<std::string>& got,
                            const std::vector<std::string>& wanted) {
    for (std::size_t i = 0; i < std::max(got.size(), wanted.size()); ++i) {
        const std::string a = i < got.size() ? got[i] : "(none)";
        const std::string b = i < wanted.size() ? wanted[i] : "(none)";
        if (a != b)
            return "item " + std::to_string(i) + ":\n  " + a + "\nwhere the files have\n  " + b;
    }
    return {};
}

// The compiled layout the game starts from builds, item for item, what the layout
// files build: the stage with every screen, and every symbol.
TEST(CompiledLayout, BuildsWhatTheLayoutFilesBuild) {
    screens::Layout files, compiled;
    std::string error;
    ASSERT_TRUE(files.load(kLayout, error)) << error;
    ASSERT_TRUE(compiled.loadCompiled(error)) << error;
    EXPECT_EQ(compiled.screenIds(), files.screenIds());
    ASSERT_EQ(compiled.symbolNames(), files.symbolNames());
    const std::vector<std::string> stage = described(*files.takeStage());
    EXPECT_GT(stage.size(), 500u);
    EXPECT_EQ(firstDifference(described(*compiled.takeStage()), stage), "");
    for (const std::string& name : files.symbolNames()) {
        EXPECT_TRUE(compiled.hasSymbol(name)) << name;
        EXPECT_EQ(firstDifference(described(*compiled.instantiate(name)),
                                  described(*files.instantiate(name))),
                  "")
            << name;
    }
}

// The game starts with the opening's art alone and adds the other screens' after the
// opening is shown: the stage is then the one built at once, with what was put on it
// meanwhile (the banner) still above every screen's art.
TEST(CompiledLayout, TheOtherScreensAddedLaterMakeTheStageBuiltAtOnce) {
    auto withBanner = [](platform::DisplayItem& stage) {
        platform::ItemPtr banner = platform::DisplayItem::create("banner");
        banner->setBaseSize(480, 75);
        stage.addChild(banner);
    };
    screens::Layout atOnce, opening;
    std::string error;
    ASSERT_TRUE(atOnce.loadCompiled(error)) << error;
    ASSERT_TRUE(opening.loadCompiled(error, /*openingOnly=*/true)) << error;
    platform::ItemPtr whole = atOnce.takeStage(), started = opening.takeStage();
    // The opening's art alone, so far.
    std::vector<std::string> artOf;
    started->firstOfAllChildren([&](platform::DisplayItem& child, int state) {
        artOf.push_back(std::to_string(state) + ' ' + child.name());
        return nullptr;
    });
    EXPECT_EQ(artOf, (std::vector<std::string>{"1 background", "1 pizza", "1 title", "1 tagline"}));
    withBanner(*whole);
    withBanner(*started);
    opening.buildRemainingScreens(*started);
    EXPECT_EQ(firstDifference(described(*started), described(*whole)), "");
}

TEST(CompiledLayout, BytesThatAreNotAWholeCompiledLayoutAreRefused) {
    const unsigned char* data = screens::kCompiledLayout;
    const std::size_t size = screens::kCompiledLayoutSize;
    EXPECT_NO_THROW(screens::CompiledLayout(data, size));
    const unsigned char wrong[] = "CRLAYOUX\1\0\0\0";
    EXPECT_THROW(screens::CompiledLayout(wrong, sizeof wrong - 1), std::runtime_error);
    EXPECT_THROW(screens::CompiledLayout(data, 40), std::runtime_error);  // cut in its strings
    const screens::CompiledLayout whole(data, size);
    EXPECT_THROW(whole.buildAt(size), std::runtime_error);
    // One string, one screen whose art is one item that refers to itself, no symbols.
    const unsigned char circle[] =
        "CRLAYOUT\3\0\0\0"
        "\1\0\0\0"
        "\1\0\0\0"
        "a"
        "\1\0\0\0"
        "\0\0\0\0"
        "\0\0\0\0"
        "\0\0\0\0"
        "\1\0\0\0"
        "\xFF\xFF\xFF\xFF"
        "\4\0\0\0";
    EXPECT_THROW(screens::CompiledLayout(circle, sizeof circle - 1).buildScreen(0),
                 std::runtime_error);
}

}  // namespace
