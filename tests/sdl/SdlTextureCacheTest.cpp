#include "platform/sdl/SdlTextureCache.h"

#include <gtest/gtest.h>

#include "tests/sdl/OffscreenRenderer.h"

namespace {

using platform::SdlTextureCache;
using testing_support::OffscreenRenderer;

constexpr std::size_t kTextureBytes = 10 * 10 * 4;

class SdlTextureCacheTest : public ::testing::Test {
  protected:
    SDL_Texture* texture() {
        return SDL_CreateTexture(out_.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_STATIC, 10, 10);
    }
    OffscreenRenderer out_{8, 8};
};

TEST_F(SdlTextureCacheTest, EvictsTheLeastRecentlyUsedWhenOverBudget) {
    SdlTextureCache cache(2 * kTextureBytes);
    SDL_Texture* a = cache.insert("a", texture());
    cache.insert("b", texture());
    cache.beginFrame();
    EXPECT_EQ(cache.find("a"), a);  // "a" is now the most recently used
    cache.insert("c", texture());

    EXPECT_EQ(cache.find("a"), a);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    EXPECT_EQ(cache.bytesUsed(), 2 * kTextureBytes);
}

// A frame keeps all it uses, over the budget if it must; the next frame's trim
// takes what that frame did not use back under the budget.
TEST_F(SdlTextureCacheTest, AFrameKeepsWhatItUsesAndTheNextTrimsTheRest) {
    SdlTextureCache cache(kTextureBytes);
    SDL_Texture* a = cache.insert("a", texture());
    SDL_Texture* b = cache.insert("b", texture());
    EXPECT_EQ(cache.find("a"), a);
    EXPECT_EQ(cache.find("b"), b);
    EXPECT_EQ(cache.bytesUsed(), 2 * kTextureBytes);

    cache.beginFrame();
    EXPECT_EQ(cache.find("b"), b);
    cache.trim();
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_EQ(cache.find("b"), b);
    EXPECT_EQ(cache.bytesUsed(), kTextureBytes);

    // A frame that uses nothing leaves everything within the budget alone, until room
    // is made for what comes next.
    cache.beginFrame();
    cache.trim();
    EXPECT_EQ(cache.bytesUsed(), kTextureBytes);
    cache.makeRoom(kTextureBytes);
    EXPECT_EQ(cache.bytesUsed(), 0u);
    EXPECT_EQ(cache.find("b"), nullptr);
}

TEST_F(SdlTextureCacheTest, ReplacingAKeyFreesTheOldTexture) {
    SdlTextureCache cache(10 * kTextureBytes);
    cache.insert("a", texture());
    SDL_Texture* second = cache.insert("a", texture());
    EXPECT_EQ(cache.find("a"), second);
    EXPECT_EQ(cache.bytesUsed(), kTextureBytes);
}

// Each texture taken has a number of its own, one made again under a key (at the old
// one's address or not) too, so a copy of the texture destroyed never passes for one of
// the texture made after it.
TEST_F(SdlTextureCacheTest, NumbersEveryTextureItTakesAnew) {
    SdlTextureCache cache(kTextureBytes);
    const std::uint64_t first = cache.serialOf(cache.insert("a", texture()));
    const std::uint64_t again = cache.serialOf(cache.insert("a", texture()));
    cache.beginFrame();
    const std::uint64_t other = cache.serialOf(cache.insert("b", texture()));  // evicts "a"

    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_NE(first, 0u);
    EXPECT_NE(again, first);
    EXPECT_NE(other, first);
    EXPECT_NE(other, again);
}

}  // namespace
