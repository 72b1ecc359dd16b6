#include "platform/sdl/SdlStageCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::SdlCopy;
using platform::SdlStageCanvas;
using testing_support::OffscreenRenderer;

constexpr std::uint32_t kBackground = 0x000000;

void fill(SDL_Texture* texture, std::uint32_t rgb) {
    const std::vector<std::uint32_t> pixels(20 * 20, 0xFF000000 | rgb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 20 * 4);
}

SdlCopy copyOf(SDL_Texture* texture, std::uint64_t serial) {
    return {texture,
            serial,
            7,
            {10, 10, 20, 20},
            SDL_FLIP_NONE,
            255,
            std::nullopt,
            SDL_BLENDMODE_NONE,
            SDL_ScaleModeLinear};
}

// A texture made again can land at the address of the one destroyed before it, with
// other pixels (another raster size, a sharper one): only its serial tells the two
// apart, and the canvas draws again where a copy of it stands.
TEST(SdlStageCanvas, ATextureMadeAgainAtTheSameAddressIsDrawnAgain) {
    OffscreenRenderer out(40, 40);
    ASSERT_NE(out.renderer(), nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTexture(out.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, 20, 20);
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    SdlStageCanvas canvas;
    canvas.attach(out.renderer());
    const SDL_Rect stage{0, 0, 40, 40}, copied{10, 10, 20, 20};

    fill(texture, 0xFF0000);
    canvas.draw(out.renderer(), stage, 0, kBackground, {copyOf(texture, 1)});
    EXPECT_EQ(out.countOther(copied, 0xFF0000), 0);

    fill(texture, 0x00FF00);
    canvas.draw(out.renderer(), stage, 0, kBackground, {copyOf(texture, 1)});
    EXPECT_EQ(out.countOther(copied, 0xFF0000), 0) << "the same texture is kept as drawn";
    canvas.draw(out.renderer(), stage, 0, kBackground, {copyOf(texture, 2)});
    EXPECT_EQ(out.countOther(copied, 0x00FF00), 0) << "a texture made again";
    EXPECT_EQ(out.countOther({0, 0, 40, 10}, kBackground), 0);
    SDL_DestroyTexture(texture);
}

}  // namespace
