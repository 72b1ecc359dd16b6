/*
 * Checks that a drawing cut into horizontal bands, each rasterised by SDL_image, gives the same
 * picture as one full-height pass. svgBand returns SVG text for the rows asked for, rasterise
 * turns text into a surface, and channel reads single bytes for the comparison. Input that cannot
 * be cut must give no text.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/SdlSurface.h"
#include "platform/sdl/SvgBand.h"

namespace {

using platform::SurfacePtr;

// The stream only borrows the bytes of svg, so it is closed before returning. Converting to one
// fixed format lets channel count on four bytes a pixel.
SurfacePtr rasterise(const std::string& svg, int w, int h) {
    SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SurfacePtr surface(IMG_LoadSizedSVG_RW(in, w, h));
    SDL_RWclose(in);
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
}

Uint8 channel(const SDL_Surface* s, int x, int y, int c) {
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + c];
}

// A large drawing made band by band looks the same as made whole.
TEST(SvgBand, BandsStackIntoTheWholeDrawing) {
    std::ifstream file(std::string(CRUST_RUSH_ASSET_DIR) + "/art/menuBackground.svg");
    const std::string svg{std::istreambuf_iterator<char>(file), {}};
    const int w = 240, h = 400, bands = 3;
    SurfacePtr whole = rasterise(svg, w, h);
    ASSERT_TRUE(whole);
    int worst = 0, y0 = 0;
    for (int band = 0; band < bands; ++band) {
        // Multiplying before dividing leaves no gap or overlap: 400 rows in 3 bands meet at 133
        // and 266, giving heights of 133, 133 and 134.
        const int top = h * band / bands, bottom = h * (band + 1) / bands;
        auto source = platform::svgBand(svg, w, h, top, bottom);
        ASSERT_TRUE(source);
        SurfacePtr part = rasterise(*source, w, bottom - top);
        ASSERT_TRUE(part);
        ASSERT_EQ(part->w, w);
        ASSERT_EQ(part->h, bottom - top);
        for (int y = 0; y < part->h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 4; ++c) {
                    worst = std::max(worst, std::abs(channel(part.get(), x, y, c) -
                                                     channel(whole.get(), x, y0 + y, c)));
                }
            }
        }
        y0 += part->h;
    }
    EXPECT_LE(worst, 8);
}

TEST(SvgBand, RefusesWhatItCannotCut) {
    EXPECT_FALSE(platform::svgBand("<svg width=\"10\" height=\"10\"></svg>", 10, 10, 0, 5));
    // The viewBox is there, but a band from 5 to 5 has no rows.
    EXPECT_FALSE(platform::svgBand("<svg viewBox=\"0 0 10 10\"></svg>", 10, 10, 5, 5));
    EXPECT_FALSE(platform::svgBand("not a drawing", 10, 10, 0, 5));
}

}  // namespace
