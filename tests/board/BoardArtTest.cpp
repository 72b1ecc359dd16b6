/*
 * Checks the art and layout files against what the board code expects of them. The first two tests
 * read the item tree: states, names, drawings, positions and touch flags. The last renders a board
 * off screen and compares it pixel by pixel with the same board after waiting items are added
 * above it, so a change to the frame art, the scale or the refill start positions can make it
 * fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/BoardRules.h"
#include "board/Placeholders.h"
#include "platform/sdl/SdlRenderer.h"
#include "tests/sdl/OffscreenRenderer.h"
#include "tests/support/BoardController.h"
#include "tests/support/BoardGrids.h"

namespace {

using board::Cell;
using testing_support::BoardController;
using testing_support::Harness;

const std::filesystem::path kArt = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "art";

TEST(BoardArt, TheItemHasTheSevenIngredientsThenTheNamedPowerItems) {
    Harness harness;
    harness.startToMenu();
    platform::ItemPtr item = harness.game().layout().instantiate("SwappableItem");
    ASSERT_EQ(item->stateCount(), board::kItemStates);
    for (int kind = 1; kind <= board::kItemStates; ++kind) {
        item->setState(kind);
        // States 1 to 7 are ingredients and have no name; state 8 takes the first power item name,
        // index 0, and so on upwards.
        const std::string expectedName =
            board::isIngredient(kind) ? "" : std::string(board::kPowerItemNames[kind - 8]);
        EXPECT_EQ(item->stateName(), expectedName) << "state " << kind;
        EXPECT_TRUE(std::filesystem::exists(kArt / (item->drawing() + ".svg"))) << item->drawing();
    }
    EXPECT_EQ(*item->stateNumber("coin"), board::powerItemKind(0));
    const platform::DisplayItem& mark = item->get("siSelection");
    EXPECT_FALSE(mark.visible());
    EXPECT_TRUE(std::filesystem::exists(kArt / (mark.drawing() + ".svg")));
    EXPECT_FALSE(item->childrenTakeTouches());  // a touch on the mark is the item's
}

TEST(BoardArt, ThePlaceholdersFormARegularGridBehindADeafFrame) {
    Harness harness;
    harness.startToMenu();
    platform::DisplayItem& root = harness.game().root();
    // The placeholders are looked up in the root's game state, so it is set before the grid is
    // read.
    root.setState("game");
    const auto grid = board::placeholderGrid(root);
    const platform::DisplayItem& origin = *grid[0][0];
    EXPECT_EQ(origin.name(), "item31");
    // Measured between two columns but used for the rows as well, so the cells must be equally
    // spaced both ways. The comparisons are exact: a placeholder a fraction of a unit out of line
    // fails.
    const double pitch = grid[1][0]->x() - origin.x();
    EXPECT_GT(pitch, origin.width());  // a gap between cells
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 6; ++row) {
            const platform::DisplayItem& p = *grid[column][row];
            EXPECT_EQ(p.width(), origin.width());
            EXPECT_EQ(p.height(), origin.height());
            EXPECT_EQ(p.x(), origin.x() + pitch * column);
            EXPECT_EQ(p.y(), origin.y() - pitch * row);  // row 0 is the bottom row
        }
    }
    EXPECT_FALSE(root.get("gameFrame").takesTouches());
    EXPECT_FALSE(root.get("background").takesTouches());
}

// Items waiting above the board for their fall must not show: the art round the
// window hides them, whatever they are, at a phone's resolution.
TEST(BoardArt, ItemsWaitingAboveTheBoardStayHidden) {
    Harness harness;
    BoardController board(harness);
    board.begin(testing_support::boards::firstBoard());
    testing_support::OffscreenRenderer out(1080, 1800);
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    platform::SdlRenderer renderer(out.renderer(), kArt);
    renderer.draw(board.root());
    // The board shows: the middle of the top left cell is not the bare stage.
    const platform::Rect cell = board.itemAt({0, 5}).stageBounds();
    const double pixelsPerUnit = 1080 / platform::SdlRenderer::kStageWidth;
    // Guards the comparison below: if the renderer drew nothing, both pictures would be equally
    // bare and the test would pass without proving anything.
    ASSERT_NE(out.rgb(static_cast<int>((cell.x + cell.w / 2) * pixelsPerUnit),
                      static_cast<int>((cell.y + cell.h / 2) * pixelsPerUnit)),
              platform::SdlRenderer::kStageColor);
    // The picture without waiting items, stored row by row: pixel (x, y) is at y * 1080 + x.
    std::vector<std::uint32_t> settled;
    for (int y = 0; y < 1800; ++y) {
        for (int x = 0; x < 1080; ++x) settled.push_back(out.rgb(x, y));
    }

    const board::Match_3& match = board.board();
    for (int kind = 1; kind <= board::kItemStates; ++kind) {
        std::vector<platform::ItemPtr> waiting;
        for (int column = 0; column < 6; ++column) {
            const double top = match.pos[column][5].y, gap = match.gap;
            // Both ways of refilling are tried in each column. In a partial refill the first new
            // item starts at top - h + gap, the lowest of the waiting places and so the likeliest
            // to show.
            for (bool full : {false, true}) {
                platform::ItemPtr item = harness.game().layout().instantiate("SwappableItem");
                item->setState(kind);
                item->setScale(match.scale);
                const double h = item->height();
                item->setPosition(match.pos[column][5].x,
                                  full ? board::fullRefillStartY(top, h, gap, 5)
                                       : board::refillStartY(top, h, gap, top));
                // Put behind the root's other children, so that the art round the window is drawn
                // over it.
                board.root().addChildAtBack(item);
                waiting.push_back(item);
            }
        }
        renderer.draw(board.root());
        int shown = 0;
        for (int y = 0; y < 1800; ++y) {
            for (int x = 0; x < 1080; ++x) shown += out.rgb(x, y) != settled[y * 1080 + x];
        }
        EXPECT_EQ(shown, 0) << "state " << kind;
        // Taken off again so that the next kind is compared with the same settled picture.
        for (auto& item : waiting) item->removeFromParent();
    }
}

}  // namespace
