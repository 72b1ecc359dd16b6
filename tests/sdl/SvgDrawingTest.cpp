/*
 * Exercises SvgDrawing: parse turns SVG text into a drawing or nothing, and rasterise renders the
 * rows from top to bottom of a box of the given size. Bands are compared with a whole rendering,
 * and a flat square pins down scaling, placement, colour and the white silhouette. rasteriseInto
 * writes to the caller's own pixels, and its result tells whether they all came out opaque.
 * Refused input and a pass over the art folder complete the checks.
 */
#include "platform/sdl/SvgDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using platform::SurfacePtr;
using platform::SvgDrawing;

std::string artSource(const std::string& name) {
    std::ifstream file(std::string(CRUST_RUSH_ASSET_DIR) + "/art/" + name + ".svg");
    return {std::istreambuf_iterator<char>(file), {}};
}

// The pitch is in bytes, so the row is found on a byte pointer before the cast; x then counts
// whole pixels.
Uint32 pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// A large drawing made band by band looks the same as made whole.
TEST(SvgDrawing, BandsStackIntoTheWholeDrawing) {
    auto drawing = SvgDrawing::parse(artSource("menuBackground"));
    ASSERT_TRUE(drawing);
    const int w = 240, h = 400, bands = 3;
    SurfacePtr whole = drawing->rasterise(w, h, 0, h, false);
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->format->format, SDL_PIXELFORMAT_ARGB8888);
    int worst = 0;
    for (int band = 0; band < bands; ++band) {
        const int top = h * band / bands, bottom = h * (band + 1) / bands;
        SurfacePtr part = drawing->rasterise(w, h, top, bottom, false);
        ASSERT_TRUE(part);
        ASSERT_EQ(part->w, w);
        ASSERT_EQ(part->h, bottom - top);
        for (int y = 0; y < part->h; ++y) {
            for (int x = 0; x < w; ++x) {
                // A part's rows count from its own top, the whole's from the top of the box, hence
                // top + y.
                const Uint32 a = pixel(part.get(), x, y), b = pixel(whole.get(), x, top + y);
                for (int shift = 0; shift < 32; shift += 8) {
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                     static_cast<int>((b >> shift) & 0xFF)));
                }
            }
        }
    }
    EXPECT_LE(worst, 2);
}

// The proportions are kept: a square drawing in a wide box fills its left square,
// and a silhouette is white wherever the drawing is seen.
TEST(SvgDrawing, KeepsProportionsAndMakesSilhouettes) {
    const std::string square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#336699"/></svg>)";
    auto drawing = SvgDrawing::parse(square);
    ASSERT_TRUE(drawing);
    SurfacePtr drawn = drawing->rasterise(40, 20, 0, 20, false);
    ASSERT_TRUE(drawn);
    // The 10 by 10 square grows by 2, the most a height of 20 allows, and covers columns 0 to 19:
    // column 10 is painted, column 30 stays clear.
    EXPECT_EQ(pixel(drawn.get(), 10, 10), 0xFF336699u);
    EXPECT_EQ(pixel(drawn.get(), 30, 10) >> 24, 0u);
    SurfacePtr white = drawing->rasterise(40, 20, 0, 20, true);
    EXPECT_EQ(pixel(white.get(), 10, 10), 0xFFFFFFFFu);

    // Whether every pixel came out opaque: so in its own square, not in the wide box.
    std::vector<Uint32> pixels(40 * 20);
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    // The buffer is sized for the wide call below; this one packs its rows at 80 bytes and needs
    // only the first half.
    EXPECT_TRUE(drawing->rasteriseInto(bytes, 4 * 20, 20, 20, 0, 20, false));
    EXPECT_FALSE(drawing->rasteriseInto(bytes, 4 * 40, 40, 20, 0, 20, false));
}

TEST(SvgDrawing, RefusesWhatIsNoDrawingOrNoBand) {
    EXPECT_FALSE(SvgDrawing::parse("not a drawing"));
    EXPECT_FALSE(SvgDrawing::parse("<svg></svg>"));
    // A stated size is enough to parse, even with nothing to draw.
    auto drawing = SvgDrawing::parse(R"(<svg width="10" height="10"></svg>)");
    ASSERT_TRUE(drawing);
    // The box is 10 high: a band from 5 to 5 is empty, one to 11 runs past the end, and a box of
    // width 0 has no pixels.
    EXPECT_FALSE(drawing->rasterise(10, 10, 5, 5, false));
    EXPECT_FALSE(drawing->rasterise(10, 10, 0, 11, false));
    EXPECT_FALSE(drawing->rasterise(0, 10, 0, 10, false));
}

// Every drawing of the game's art parses.
TEST(SvgDrawing, EveryDrawingOfTheArtParses) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(CRUST_RUSH_ASSET_DIR) + "/art")) {
        if (entry.path().extension() != ".svg") continue;
        EXPECT_TRUE(SvgDrawing::parse(artSource(entry.path().stem().string())))
            << entry.path().filename();
    }
}

}  // namespace
