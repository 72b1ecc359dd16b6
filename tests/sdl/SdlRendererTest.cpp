#include "platform/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "platform/TempFolder.h"
#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::DisplayItem;
using platform::ItemPtr;
using platform::SdlRenderer;
using testing_support::OffscreenRenderer;

const std::filesystem::path kGameArt = std::filesystem::path(CRUST_RUSH_ASSET_DIR) / "art";

// An art folder holding one drawing, "square": an opaque red square.
struct SquareArt {
    platform::TempFolder folder;
    SquareArt() {
        std::ofstream(folder.path() / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
            << R"(<rect width="100" height="100" fill="#FF0000"/></svg>)";
    }
    const std::filesystem::path& path() const { return folder.path(); }
};

// The stage with a drawing at (40, 40), 200 x 200, and a caption across the stage
// at y 600, 100 high.
struct Scene {
    ItemPtr root = DisplayItem::create("stage");
    ItemPtr pizza = DisplayItem::create("pizza");
    ItemPtr caption = DisplayItem::create("caption");
    explicit Scene(std::string drawing = "square") {
        pizza->setDrawing(std::move(drawing));
        pizza->setBaseSize(200, 200);
        pizza->setPosition(40, 40);
        caption->setText("Crust Rush");
        platform::TextStyle style;
        style.size = 48;
        style.color = 0x000000;
        caption->setTextStyle(style);
        caption->setBaseSize(480, 100);
        caption->setPosition(0, 600);
        root->addChild(pizza);
        root->addChild(caption);
    }
};

TEST(SdlRenderer, DrawsDrawingsAndTextsWhereTheyStand) {
    OffscreenRenderer out(240, 400);  // half the stage's size
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SdlRenderer renderer(out.renderer(), kGameArt);
    Scene scene("introPizza");
    renderer.draw(*scene.root);

    const std::uint32_t stage = SdlRenderer::kStageColor;
    EXPECT_GT(out.countOther({20, 20, 100, 100}, stage), 100 * 100 / 2);  // the pizza
    EXPECT_GT(out.countOther({0, 300, 240, 50}, stage), 100);             // the caption
    EXPECT_EQ(out.countOther({140, 150, 100, 140}, stage), 0);            // nothing there
}

// A frame draws again only where it differs from the last one: a mark painted over
// the output stays until something changes under it, or until the window's contents
// are declared lost.
TEST(SdlRenderer, AFrameDrawsAgainOnlyWhereSomethingChanged) {
    OffscreenRenderer out(240, 400);  // half the stage's size
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    renderer.draw(*scene.root);
    const std::uint32_t blue = 0x0000FF;
    const SDL_Rect aside{200, 20, 10, 10}, onCaption{100, 310, 10, 10}, nearPizza{125, 30, 10, 10};
    auto marked = [&](const SDL_Rect& mark) { return out.countOther(mark, blue) == 0; };
    for (const SDL_Rect& mark : {aside, onCaption, nearPizza}) out.paint(mark, blue);

    renderer.draw(*scene.root);
    EXPECT_TRUE(marked(aside) && marked(onCaption) && marked(nearPizza)) << "an unchanged tree";
    scene.pizza->setX(40.4);  // a fifth of an output pixel
    renderer.draw(*scene.root);
    EXPECT_TRUE(marked(nearPizza)) << "a move within the same pixels";

    scene.caption->setText("Crust Rush 2");
    renderer.draw(*scene.root);
    EXPECT_FALSE(marked(onCaption)) << "a new text";
    EXPECT_TRUE(marked(aside) && marked(nearPizza));

    scene.pizza->setX(60);
    renderer.draw(*scene.root);
    EXPECT_FALSE(marked(nearPizza)) << "a visible move";
    EXPECT_EQ(out.rgb(40, 40), 0xFF0000u);
    EXPECT_TRUE(marked(aside));

    renderer.invalidate();
    renderer.draw(*scene.root);
    EXPECT_FALSE(marked(aside)) << "the window's contents lost";
}

// Whatever changes from frame to frame, what a frame shows is what the whole tree
// drawn afresh shows.
TEST(SdlRenderer, FramesDrawnInPartsShowWhatAFreshDrawingShows) {
    OffscreenRenderer out(240, 400), fresh(240, 400);
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SdlRenderer renderer(out.renderer(), kGameArt);
    Scene scene("introPizza");
    const ItemPtr back = DisplayItem::create("back");
    back->setDrawing("menuBackground");
    back->setBaseSize(480, 800);
    back->setAlpha(0.6);
    scene.root->addChildAtBack(back);
    const ItemPtr badge = scene.pizza->clone();
    badge->setScale(0.3);
    badge->setPosition(300, 500);
    scene.root->addChild(badge);

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"a move", [&] { scene.pizza->setPosition(90, 130); }},
        {"a move under a text", [&] { badge->setY(590); }},
        {"a fade", [&] { scene.pizza->setAlpha(0.5); }},
        {"a tint", [&] { badge->setTint(0x00FF00); }},
        {"a scale", [&] { scene.pizza->setScale(1.3); }},
        {"a new text", [&] { scene.caption->setText("GO!"); }},
        {"to the front", [&] { scene.pizza->bringToFront(); }},
        {"to the back", [&] { scene.pizza->sendToBack(); }},
        {"hidden", [&] { badge->setVisible(false); }},
        {"removed", [&] { scene.caption->removeFromParent(); }},
        {"the background moved", [&] { back->setX(-30); }},
        {"added", [&] { scene.root->addChild(scene.caption); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        renderer.draw(*scene.root);
        renderer.draw(*scene.root);  // a scale's crisp frame
        SdlRenderer afresh(fresh.renderer(), kGameArt);
        afresh.draw(*scene.root);
        afresh.draw(*scene.root);
        EXPECT_EQ(out.countOther({0, 0, 240, 400}, 0), fresh.countOther({0, 0, 240, 400}, 0))
            << what;
        int differing = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 240; ++x) differing += out.rgb(x, y) != fresh.rgb(x, y);
        }
        EXPECT_EQ(differing, 0) << what;
    }
}

TEST(SdlRenderer, LetterboxesTheStageAndMapsPointsOntoIt) {
    OffscreenRenderer out(480, 400);  // wide: the stage is 240 px wide in the middle
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    renderer.draw(*scene.root);

    EXPECT_EQ(out.rgb(10, 200), SdlRenderer::kLetterboxColor);
    EXPECT_EQ(out.rgb(470, 200), SdlRenderer::kLetterboxColor);
    EXPECT_EQ(out.rgb(300, 200), SdlRenderer::kStageColor);
    EXPECT_EQ(out.rgb(120 + 70, 70), 0xFF0000u);  // the square's centre

    double x = 0, y = 0;
    EXPECT_TRUE(renderer.stageFromNormalized(0.5f, 0.5f, x, y));
    EXPECT_DOUBLE_EQ(x, 240);
    EXPECT_DOUBLE_EQ(y, 400);
    EXPECT_TRUE(renderer.stageFromWindow(120, 0, x, y));
    EXPECT_NEAR(x, 0, 1.01);
    EXPECT_NEAR(y, 0, 1.01);
    EXPECT_FALSE(renderer.stageFromWindow(60, 200, x, y));  // on a bar
    EXPECT_FALSE(renderer.stageFromWindow(400, 200, x, y));
}

// Past four times its own size the stage grows no more: a huge window letterboxes it,
// so the drawings' pixels, and the time to make them, stay bounded.
TEST(SdlRenderer, TheStageGrowsToFourTimesItsSizeAndIsLetterboxedBeyond) {
    OffscreenRenderer out(2400, 4000);  // room for five times: the stage is 1920 x 3200
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    renderer.draw(*scene.root);

    for (auto [x, y] : {std::pair{100, 2000}, {2300, 2000}, {1200, 200}, {1200, 3800}}) {
        EXPECT_EQ(out.rgb(x, y), SdlRenderer::kLetterboxColor) << x << ", " << y;
    }
    EXPECT_EQ(out.rgb(240 + 4 * 40 + 2, 400 + 4 * 40 + 2), 0xFF0000u);  // the square's corner
    EXPECT_EQ(out.rgb(240 + 4 * 240 + 2, 400 + 4 * 240 - 3), SdlRenderer::kStageColor);
    double x = 0, y = 0;
    EXPECT_TRUE(renderer.stageFromNormalized(0.5f, 0.5f, x, y));
    EXPECT_DOUBLE_EQ(x, 240);
    EXPECT_DOUBLE_EQ(y, 400);
    EXPECT_FALSE(renderer.stageFromWindow(200, 2000, x, y));  // on a bar
}

TEST(SdlRenderer, ComposesScaleAlphaAndTintDownTheTree) {
    OffscreenRenderer out(480, 800);
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    ItemPtr box = DisplayItem::create("box");
    box->setPosition(100, 100);
    box->setScale(0.5);
    box->setAlpha(0.5);
    scene.root->addChild(box);
    box->addChild(scene.pizza);  // now at (120, 120), 100 x 100 on the stage
    scene.pizza->setTint(0x00AA00);
    renderer.draw(*scene.root);

    // Half the tint over the stage colour, over the whole square and nowhere else.
    const SDL_Rect square{120, 120, 100, 100};
    auto half = [](std::uint32_t tint, int shift) {
        return (static_cast<int>(tint >> shift & 0xFF) +
                static_cast<int>(SdlRenderer::kStageColor >> shift & 0xFF)) /
               2;
    };
    int halfTint = 0;
    for (int y = square.y; y < square.y + square.h; ++y) {
        for (int x = square.x; x < square.x + square.w; ++x) {
            const std::uint32_t c = out.rgb(x, y);
            bool near = true;
            for (int shift : {16, 8, 0}) {
                near = near &&
                       std::abs(static_cast<int>(c >> shift & 0xFF) - half(0x00AA00, shift)) <= 2;
            }
            halfTint += near;
        }
    }
    EXPECT_EQ(halfTint, square.w * square.h);
    EXPECT_EQ(out.countOther({0, 0, 480, 119}, SdlRenderer::kStageColor), 0);
    EXPECT_EQ(out.countOther({221, 0, 259, 500}, SdlRenderer::kStageColor), 0);
}

// A drawing scaled one way only stretches over its box, as a gauge filling up or a
// bar growing does, instead of shrinking both ways into its box's corner.
TEST(SdlRenderer, ADrawingScaledUnevenlyStretchesOverItsBox) {
    struct Case {
        double scaleX, scaleY;
        SDL_Rect shown;
    };
    for (const Case& c : {Case{1, 0.25, {40, 40, 200, 50}}, Case{0.5, 1, {40, 40, 100, 200}},
                          Case{0.3, 0.6, {40, 40, 60, 120}}}) {
        SCOPED_TRACE(::testing::Message() << c.scaleX << " x " << c.scaleY);
        OffscreenRenderer out(480, 800);
        SquareArt art;
        SdlRenderer renderer(out.renderer(), art.path());
        Scene scene;
        scene.pizza->setScaleX(c.scaleX);
        scene.pizza->setScaleY(c.scaleY);
        for (int frame = 0; frame < 2; ++frame) renderer.draw(*scene.root);  // settled

        EXPECT_EQ(out.countOther(c.shown, 0xFF0000), 0);
        const SDL_Rect right{c.shown.x + c.shown.w, 0, 480 - c.shown.x - c.shown.w, 500};
        const SDL_Rect below{0, c.shown.y + c.shown.h, 480, 500 - c.shown.y - c.shown.h};
        EXPECT_EQ(out.countOther(right, SdlRenderer::kStageColor), 0);
        EXPECT_EQ(out.countOther(below, SdlRenderer::kStageColor), 0);
    }
}

TEST(SdlRenderer, AChangingScaleDrawsInterimSizesThenOneCrispFrame) {
    OffscreenRenderer out(240, 400);
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    renderer.draw(*scene.root);
    EXPECT_FALSE(renderer.settling());
    scene.pizza->setScale(0.9);
    renderer.draw(*scene.root);
    EXPECT_TRUE(renderer.settling());
    renderer.draw(*scene.root);
    EXPECT_FALSE(renderer.settling());
}

// How many pixels of two outputs of the same size differ.
int differing(const OffscreenRenderer& a, const OffscreenRenderer& b, int w, int h) {
    int count = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) count += a.rgb(x, y) != b.rgb(x, y);
    }
    return count;
}

// The first frame's art is made before any renderer exists, its largest drawing at
// half size: that frame settles, and the next is the frame drawn the usual way. Made
// for another size, it is simply not used.
TEST(SdlRenderer, AFrameMadeAheadSharpensIntoTheUsualFrame) {
    SquareArt art;
    Scene scene;
    ItemPtr backdrop = DisplayItem::create("backdrop");
    backdrop->setDrawing("square");
    backdrop->setBaseSize(480, 480);
    scene.root->addChildAtBack(backdrop);

    for (auto [w, h] : {std::pair{480, 800}, std::pair{240, 400}}) {
        OffscreenRenderer usual(w, h), ahead(w, h);
        SdlRenderer direct(usual.renderer(), art.path());
        direct.draw(*scene.root);

        SdlRenderer early(nullptr, art.path());
        early.prepareAhead(*scene.root, 480, 800);
        early.attach(ahead.renderer());
        early.draw(*scene.root);
        EXPECT_EQ(early.settling(), w == 480) << w;
        early.draw(*scene.root);
        EXPECT_FALSE(early.settling());
        EXPECT_EQ(differing(usual, ahead, w, h), 0) << w;
    }
}

// Drawings larger than the screen, scaled back and forth: the drawings cache makes
// room for each crisp raster by destroying the interim one the frame before showed,
// and the new texture often lands at its address; a scale that settles on a raster
// size of its own keeps its texture, moved from a fraction of a pixel to whole ones.
// What each frame shows is still what the tree drawn afresh shows.
TEST(SdlRenderer, ADrawingMadeAgainOrSettledShowsAsAFreshDrawing) {
    OffscreenRenderer out(240, 400), fresh(240, 400);
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SdlRenderer renderer(out.renderer(), kGameArt);
    const ItemPtr root = DisplayItem::create("stage");
    const ItemPtr back = DisplayItem::create("back");
    back->setDrawing("menuBackground");
    back->setBaseSize(480, 800);
    root->addChild(back);
    const ItemPtr big = DisplayItem::create("big");
    big->setDrawing("introPizza");
    big->setBaseSize(480, 800);
    big->setAlpha(0.8);
    big->setPosition(41.2, 33.3);  // at a fraction of an output pixel
    root->addChild(big);
    renderer.draw(*root);

    for (double scale : {1.3, 1.0, 1.6, 1.3, 0.7, 1.0}) {
        big->setScale(scale);
        renderer.draw(*root);  // an interim raster
        renderer.draw(*root);  // the crisp one, made in its room
        SdlRenderer afresh(fresh.renderer(), kGameArt);
        afresh.draw(*root);
        afresh.draw(*root);
        EXPECT_EQ(differing(out, fresh, 240, 400), 0) << scale;
    }
}

TEST(SdlRenderer, AMissingDrawingDrawsNothing) {
    OffscreenRenderer out(240, 400);
    SquareArt art;
    SdlRenderer renderer(out.renderer(), art.path());
    Scene scene;
    scene.pizza->setDrawing("noSuchDrawing");
    renderer.draw(*scene.root);
    renderer.draw(*scene.root);  // reported once, drawn as nothing each time
    EXPECT_EQ(out.countOther({0, 0, 240, 200}, SdlRenderer::kStageColor), 0);
    EXPECT_GT(out.countOther({0, 300, 240, 50}, SdlRenderer::kStageColor), 100);
}

}  // namespace
